#pragma once

#include "engine/base/math.h"

namespace reef {

/// Smooth noise from -1 to 1 over the ground, with about `width` from one peak to the next.
float LandscapeNoise(Vector2 point, float width, int seed);

}  // namespace reef
