#include "engine/render/sea/landscape_noise.h"

#include <glm/gtc/noise.hpp>

namespace reef {

float LandscapeNoise(Vector2 point, float width, int seed) {
    // The noise itself takes no seed, so each seed looks at a far-off part of it.
    const Vector2 part = Vector2(37.3f, 17.9f) * static_cast<float>(seed % 256);
    return glm::simplex(point * Ratio(1, width) + part);
}

}  // namespace reef
