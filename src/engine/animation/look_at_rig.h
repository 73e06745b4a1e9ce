#pragma once

#include <array>
#include <optional>

#include "engine/scene/describe.h"

namespace reef {

class Transform;

/// How strongly an animator's look-at pass turns its parts, each from 0 to 1.
struct LookAtWeights {
    float overall = 0;
    /// Each part turns by its share of the angle that those before it have left.
    float body = 0;
    float head = 1;
    float eyes = 0;
    /// 0 lets it look right behind itself, 0.5 as far as to the side, and 1 only ahead.
    float clamp = 0.5f;
};

/// The parts that the look-at pass turns, on top of what the clips do. Any may be left out; each looks along its +Z.
class LookAtRig {
public:
    Ref<Transform> body;
    Ref<Transform> head;
    Ref<Transform> eyes;

    void Turn(Vector3 target, const LookAtWeights& weights);
    /// Takes the last `Turn` back, so that turns do not add up.
    void Release();

    DESCRIBE(LookAtRig, FIELDS(body, head, eyes))

private:
    std::array<Ref<Transform>, 3> parts() const;

    std::optional<std::array<Quaternion, 3>> unturned;
};

}  // namespace reef
