/*
 * Converts between a widget's own space and pixels, taking world x and y as pixels and dropping
 * depth.
 */
#include "engine/widgets/system/screen_space.h"

#include "engine/scene/transform.h"

namespace reef {
namespace {

/// Its columns are the widget's x and y units, as seen on the screen.
glm::mat2 ScreenAxes(const Transform& widget) {
    const Vector3 scale = widget.worldScale();
    return {Vector2(widget.right() * scale.x), Vector2(widget.up() * scale.y)};
}

}  // namespace

Rect ScreenBounds(const Transform& widget, const Rect& rect) {
    const glm::mat2 axes = ScreenAxes(widget);
    const Vector2 center = Vector2(widget.position()) + axes * rect.center();
    // Absolute values give the box around a turned rectangle: 100 by 20 turned a quarter has half
    // sizes 10 and 50.
    const Vector2 halfSize = (glm::abs(axes[0] * rect.width) + glm::abs(axes[1] * rect.height)) / 2.0f;
    return Rect::Between(center - halfSize, center + halfSize);
}

std::optional<Vector2> ScreenToLocal(const Transform& widget, Vector2 pixel) {
    constexpr float kSmallestArea = 1e-8f;
    const glm::mat2 axes = ScreenAxes(widget);
    // A widget scaled to nothing or seen edge-on has no inverse.
    if (std::abs(glm::determinant(axes)) < kSmallestArea) return std::nullopt;
    return glm::inverse(axes) * (pixel - Vector2(widget.position()));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.min(), b.min());
    // Rectangles that do not meet give zero size, not a negative one: 0 to 10 and 20 to 30 give 20
    // to 20.
    return Rect::Between(min, glm::max(min, glm::min(a.max(), b.max())));
}

}  // namespace reef
