#pragma once

namespace reef {

/// What is drawn within the square of a particle.
enum class EffectShape { Soft, Disc, Bubble, Star };

}  // namespace reef
