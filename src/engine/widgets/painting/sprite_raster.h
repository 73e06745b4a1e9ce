#pragma once

#include "engine/render/picture.h"

namespace reef {

class Sprite;

/// Draws a sprite and its bleed at about `density` pixels to a unit, with the alpha multiplied in.
Picture RasterizeSprite(const Sprite& sprite, float density);

}  // namespace reef
