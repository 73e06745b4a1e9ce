#include "game/actors/spawners/grow_in.h"

#include "engine/tween/transform_tweens.h"

namespace reef {

REGISTER(GrowIn)

void GrowIn::Created() {
    // Not quite nothing: a scale of 0 cannot be inverted.
    constexpr Vector3 kSpeck{0.01f};
    TweenScale(transform(), kSpeck, duration).From();
}

}  // namespace reef
