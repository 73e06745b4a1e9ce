#pragma once

#include <array>

#include "engine/render/texture.h"

namespace reef {

class Shader;

/// The one texture behind caustics, waves, sand and clouds, as a loop of frames that tile. Red and green are the net
/// of light in this frame and the next, so that one read blends them; blue is ridges of sand; alpha is billows.
class Ripples {
public:
    /// Binds the frame of this moment for the shader in use. The first call paints them all.
    void ApplyTo(Shader& shader);

private:
    void Paint();

    std::array<Texture, 20> frames;
    bool isPainted = false;
};

}  // namespace reef
