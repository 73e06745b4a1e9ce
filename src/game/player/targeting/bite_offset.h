#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Eases prey that has been seized into its pose in the jaws.
class BiteOffset : public Component {
public:
    /// Units a second.
    float moveSpeed = kPi;
    Vector3 localPosition;
    /// Degrees a second.
    float rotationSpeed = kPi;
    /// Only the yaw is taken: prey lies level in the jaws.
    Vector3 localEulerAngles;
    bool isOffsetActive = false;

    void AddedToDamagePool() { isOffsetActive = true; }

    DESCRIBE(BiteOffset, FIELDS(moveSpeed, localPosition, rotationSpeed, localEulerAngles), AT_LEAST(moveSpeed, 0),
             AT_LEAST(rotationSpeed, 0), STATE(isOffsetActive), OPERATIONS(AddedToDamagePool))

private:
    void LateUpdate() override;
};

}  // namespace reef
