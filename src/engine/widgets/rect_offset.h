#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/describe.h"

namespace reef {

/// A distance for each side of a rectangle. In data: `[left, right, top, bottom]`, or one number for all.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static std::optional<RectOffset> Parse(std::string_view text);

    /// Both sides together, along x and along y.
    Vector2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
    RectOffset operator*(float factor) const { return {left * factor, right * factor, top * factor, bottom * factor}; }

    DESCRIBE(RectOffset, FIELDS(left, right, top, bottom))
};

}  // namespace reef
