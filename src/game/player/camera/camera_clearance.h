#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace reef {

class Scatter;

/// Keeps a camera out of the rocks, and on one side of the surface or the other. List it after the rig that places
/// the camera in every frame, and before whatever asks where the camera is.
class CameraClearance : public Component {
public:
    Ref<Scatter> rocks;
    std::optional<float> seaLevel;
    float clearance = 0.7f;

    DESCRIBE(CameraClearance, FIELDS(rocks, seaLevel, clearance), AT_LEAST(clearance, 0))

private:
    void LateUpdate() override;
};

}  // namespace reef
