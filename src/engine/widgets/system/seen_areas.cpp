/*
 * Finds the pixels where the player sees a rectangle of a graphic's own space, and the rectangles
 * worth asking about. SeenArea takes a graphic in the world through the main camera, and one on
 * the screen through its transform and clip. An area left without width or height becomes nothing,
 * so callers get no empty rectangles.
 */
#include "engine/widgets/system/seen_areas.h"

#include "engine/render/camera.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

// A line holds its capitals in the middle, with room for accents above and for descenders below. The letters take
// this share of it, from near the tips of the descenders to the tops of the capitals.
constexpr float kInkFrom = 0.15f;
constexpr float kInkTo = 0.8f;

std::optional<Rect> Projected(const Transform& object, const Rect& local) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    // Starts as none, because Union counts even a rectangle without size and would stretch the
    // result to that place.
    std::optional<Rect> seen;
    for (const Vector2& corner :
         {local.min(), local.max(), Vector2(local.x, local.max().y), Vector2(local.max().x, local.y)}) {
        const Vector3 pixel = camera->WorldToScreenPoint(object.TransformPoint(Vector3(corner, 0)));
        // One corner at or before the near plane drops the whole rectangle, since its projection
        // would no longer bound what is seen.
        if (pixel.z <= camera->nearClipPlane) return std::nullopt;
        const Rect point{pixel.x, pixel.y, 0, 0};
        seen = seen ? Union(*seen, point) : point;
    }
    return Intersection(*seen, Rect::Between({}, camera->pixelSize()));
}

}  // namespace

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

bool Overlaps(const Rect& a, const Rect& b, float least) {
    const Rect both = Intersection(a, b);
    // Both sides must exceed the limit, so rectangles that merely touch do not overlap at 0.
    return both.width > least && both.height > least;
}

std::optional<Rect> SeenArea(const DisplayItem& item, bool inWorld, const Rect& local) {
    const Transform& object = item.graphic->transform();
    const Rect area =
        inWorld ? Projected(object, local).value_or(Rect{}) : Intersection(item.clip, ScreenBounds(object, local));
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return area;
}

Rect DrawnRect(const DisplayItem& item) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.graphic.Get())) {
        return Rect::Between(sprite->size / -2.0f, sprite->size / 2.0f);
    }
    return item.rect;
}

std::optional<Rect> LettersOf(Text& text, const Rect& box) {
    std::optional<Rect> letters;
    for (const Caret& caret : text.layout().carets) {
        // A caret 20 high gives a stroke from 3 to 16 above its foot. Strokes have no width; the
        // spread of the carets supplies it.
        const float bottom = box.y + caret.bottom.y + caret.height * kInkFrom;
        const Rect stroke{box.x + caret.bottom.x, bottom, 0, caret.height * (kInkTo - kInkFrom)};
        letters = letters ? Union(*letters, stroke) : stroke;
    }
    if (!letters || letters->width < 1) return std::nullopt;
    return letters;
}

}  // namespace reef
