#pragma once

#include <optional>

#include "engine/base/geometry.h"

// A screen canvas is seen straight on, so a widget's place on the screen is its world position without the z.

namespace reef {

class Transform;

/// The upright rectangle of pixels around a rectangle of the widget's own space.
Rect ScreenBounds(const Transform& widget, const Rect& rect);

/// The point of the widget's own space that is seen at a pixel. None when it is seen edge on, or scaled to nothing.
std::optional<Vector2> ScreenToLocal(const Transform& widget, Vector2 pixel);

/// Without width or height when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace reef
