#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Moves its object steadily, and swings it to and fro like a searchlight.
class AutoSweep : public Component {
public:
    struct Vector3SweepLimits {
        Vector3 minimum;
        Vector3 maximum;

        DESCRIBE(Vector3SweepLimits, FIELDS(minimum, maximum))
    };

    struct Vector3andSpaceSweep {
        Space space = Space::Self;
        Vector3 speed;
        Vector3SweepLimits limits;

        DESCRIBE(Vector3andSpaceSweep, FIELDS(space, speed, limits))
    };

    Vector3andSpaceSweep moveUnitsPerSecond;
    /// The limits are offsets from `originRotation`, and `speed.y` is swings a second of real time.
    Vector3andSpaceSweep rotateDegreesPerSecond;
    /// For the movement; the swing always ignores it.
    bool ignoreTimescale = false;
    Vector3 originRotation;

    DESCRIBE(AutoSweep, FIELDS(moveUnitsPerSecond, rotateDegreesPerSecond, ignoreTimescale), STATE(originRotation))

private:
    void Started() override { originRotation = transform().localEulerAngles(); }
    void Update() override;
};

}  // namespace reef
