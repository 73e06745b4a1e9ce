#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Turns and tilts its object with the mouse.
class MouseLook_Hose : public Component {
public:
    enum class RotationAxes { MouseXAndY, MouseX, MouseY };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    /// The turn is not limited by these two.
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    /// Degrees of tilt, upward.
    float rotationY = 0;

    DESCRIBE(MouseLook_Hose,
             FIELDS(axes, sensitivityX, sensitivityY, minimumX, maximumX, minimumY, maximumY, rotationY))

private:
    void CheckData(const DataCheck& check) const override;
    void Started() override;
    void Update() override;
};

}  // namespace reef
