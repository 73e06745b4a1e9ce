#pragma once

#include "engine/base/math.h"

namespace reef {

/// The size in pixels of what the player sees: `Service<Screen>()`. The window keeps it up to date; without a
/// window it is whatever it was last told.
class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {width_, height_}; }
    float aspect() const { return size().x / size().y; }

    /// Neither side becomes less than one pixel.
    void Resize(int width, int height) {
        width_ = width > 1 ? width : 1;
        height_ = height > 1 ? height : 1;
    }

private:
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace reef
