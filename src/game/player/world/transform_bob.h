#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Eases a prop to an offset and back, over and over.
class TransformBob : public Component {
public:
    /// The spherical ones only ease to the offset, and stay.
    enum class LerpTypes { LERP_CLAMPED, LERP_UNCLAMPED, SLERP_CLAMPED, SLERP_UNCLAMPED };

    float animationSpeed = 1;
    LerpTypes lerpType = LerpTypes::LERP_UNCLAMPED;
    /// In height: this near to an end, it turns back.
    float snapDistance = 0.05f;
    Vector3 bobVector{0, -1, 0};
    Vector3 localStartPosition;
    Vector3 localTargetPosition;

    void UpdateLocalPosition();
    void CompareLocalPositionToTarget();

    DESCRIBE(TransformBob, FIELDS(animationSpeed, lerpType, snapDistance, bobVector), AT_LEAST(snapDistance, 0),
             STATE(localStartPosition, localTargetPosition),
             OPERATIONS(UpdateLocalPosition, CompareLocalPositionToTarget), AT_LEAST(animationSpeed, 0))

private:
    void Started() override;
    void Update() override;

    Vector3 StepFrom(Vector3 position, float share) const;
};

}  // namespace reef
