#pragma once

#include "engine/scene/component.h"

namespace reef {

class TarvoActor;

/// Shrinks a prey as its health drops, and shifts it a little with every bite.
class TransformWhenEaten : public Component {
public:
    Vector3 startingScale{1};
    /// The share of its size that is gone, by the share of its health that is left.
    Curve scaleCurve;
    bool scaleX = true;
    bool scaleY = true;
    bool scaleZ = true;
    Vector3 moveDistance{0, -0.125f, 0};
    Ref<TarvoActor> actor;

    DESCRIBE(TransformWhenEaten, FIELDS(startingScale, scaleCurve, scaleX, scaleY, scaleZ, moveDistance),
             BETWEEN(scaleCurve, 0, 1))

private:
    void Created() override;
    void Started() override { lastScale = startingScale; }
    void LateUpdate() override;

    Vector3 ScaleAt(float healthShare) const;

    Vector3 lastScale;
};

}  // namespace reef
