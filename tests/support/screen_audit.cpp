#include "support/screen_audit.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/system/widget_system.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

/// Smaller overlaps are a letter's antialiased edge, not a text over another.
constexpr float kLeastOverlap = 2;
/// A picture at least this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;

/// The world's graphics first, as the interface is drawn over them, then the screen's from back to front.
struct Drawn {
    const DisplayItem* item;
    bool inWorld;
};

std::vector<Drawn> DrawingOrder() {
    const WidgetSystem& system = Service<WidgetSystem>();
    std::vector<Drawn> drawn;
    // Those destroyed since the layout are gone from the picture.
    for (const DisplayItem& item : system.inWorld.items()) {
        if (item.graphic) drawn.push_back({&item, true});
    }
    for (const DisplayItem& item : system.onScreen.items()) {
        if (item.graphic) drawn.push_back({&item, false});
    }
    return drawn;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// The upright box round a rectangle of a world graphic's own space, as the main camera sees it.
std::optional<Rect> Projected(const Transform& object, const Rect& local) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::optional<Rect> seen;
    for (const Vector2& corner :
         {local.min(), local.max(), Vector2(local.x, local.max().y), Vector2(local.max().x, local.y)}) {
        const Vector3 pixel = camera->WorldToScreenPoint(object.TransformPoint(Vector3(corner, 0)));
        if (pixel.z <= camera->nearClipPlane) return std::nullopt;
        const Rect point{pixel.x, pixel.y, 0, 0};
        seen = seen ? Union(*seen, point) : point;
    }
    return Intersection(*seen, Rect::Between({}, camera->pixelSize()));
}

std::optional<Rect> AreaOf(const Drawn& drawn, const Rect& local) {
    const Transform& object = drawn.item->graphic->transform();
    const Rect area = drawn.inWorld ? Projected(object, local).value_or(Rect{})
                                    : Intersection(drawn.item->clip, ScreenBounds(object, local));
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return area;
}

/// A line holds its capitals in the middle, with room for accents above and for descenders below: the letters
/// take this share of it, from the tips of the descenders to the tops of the capitals.
constexpr float kInkFrom = 0.15f;
constexpr float kInkTo = 0.8f;

/// Round the carets of the lines, less the room that lies above and below the letters.
std::optional<Rect> Letters(Text& text, const Rect& box) {
    std::optional<Rect> letters;
    for (const Caret& caret : text.layout().carets) {
        const float bottom = box.y + caret.bottom.y + caret.height * kInkFrom;
        const Rect stroke{box.x + caret.bottom.x, bottom, 0, caret.height * (kInkTo - kInkFrom)};
        letters = letters ? Union(*letters, stroke) : stroke;
    }
    if (!letters || letters->width < 1) return std::nullopt;
    return letters;
}

float AlphaOf(const Drawn& drawn) { return drawn.item->alpha * drawn.item->graphic->color.a; }

bool IsBelow(const Graphic& graphic, const Transform& object) { return graphic.transform().IsChildOf(object); }

/// Whether an opaque picture drawn after `lower` and up to `upper`, and belonging to neither, covers the area.
bool IsHiddenBetween(const std::vector<Drawn>& drawn, std::size_t lower, std::size_t upper, const Rect& area,
                     const Transform* upperOwner) {
    const Transform& lowerObject = drawn[lower].item->graphic->transform();
    for (std::size_t index = lower + 1; index < upper; ++index) {
        const Graphic& graphic = *drawn[index].item->graphic;
        if (!dynamic_cast<const Image*>(&graphic) || AlphaOf(drawn[index]) < kOpaque) continue;
        if (IsBelow(graphic, lowerObject) || (upperOwner && IsBelow(graphic, *upperOwner))) continue;
        const std::optional<Rect> cover = AreaOf(drawn[index], drawn[index].item->rect);
        if (cover && Intersection(*cover, area) == area) return true;
    }
    return false;
}

/// The nearest opaque picture above a control, which is the panel that it belongs to.
const Drawn* PanelOf(const std::vector<Drawn>& drawn, const Transform& control) {
    const Drawn* panel = nullptr;
    for (const Drawn& one : drawn) {
        const Graphic& graphic = *one.item->graphic;
        if (one.inWorld || !dynamic_cast<const Image*>(&graphic) || AlphaOf(one) < kOpaque) continue;
        if (&graphic.transform() == &control || !control.IsChildOf(graphic.transform())) continue;
        if (!panel || graphic.transform().IsChildOf(panel->item->graphic->transform())) panel = &one;
    }
    return panel;
}

/// A close button may stand on the corner of its panel; one away from any panel is a stray.
bool StandsOnItsPanel(const std::vector<Drawn>& drawn, const Transform& control, const Rect& area) {
    const Drawn* panel = PanelOf(drawn, control);
    const std::optional<Rect> panelArea = panel ? AreaOf(*panel, panel->item->rect) : std::nullopt;
    return panelArea && Overlap(*panelArea, area);
}

std::string PathOf(const Transform& object) {
    std::string path = object.gameObject().name;
    for (Ref<Transform> above = object.parent(); above; above = above->parent()) {
        path = above->gameObject().name + "/" + path;
    }
    return path;
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Intersection(a, b);
    return both.width >= kLeastOverlap && both.height >= kLeastOverlap;
}

std::optional<Rect> SeenArea(const Graphic& graphic) {
    for (const Drawn& drawn : DrawingOrder()) {
        if (drawn.item->graphic.Get() == &graphic) return AreaOf(drawn, drawn.item->rect);
    }
    return std::nullopt;
}

std::vector<SeenText> ReadableTexts(float leastAlpha) {
    const std::vector<Drawn> drawn = DrawingOrder();
    std::vector<SeenText> readable;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        auto* text = dynamic_cast<Text*>(drawn[index].item->graphic.Get());
        if (!text || AlphaOf(drawn[index]) <= leastAlpha) continue;
        const std::optional<Rect> letters = Letters(*text, drawn[index].item->rect);
        const std::optional<Rect> area = letters ? AreaOf(drawn[index], *letters) : std::nullopt;
        if (!area || IsHiddenBetween(drawn, index, drawn.size(), *area, nullptr)) continue;
        readable.push_back({text->text, PathOf(text->transform()), *area, AlphaOf(drawn[index]), index});
    }
    return readable;
}

std::vector<std::string> OverlappingTexts(const std::vector<SeenText>& texts) {
    const std::vector<Drawn> drawn = DrawingOrder();
    std::vector<std::string> overlaps;
    for (std::size_t first = 0; first < texts.size(); ++first) {
        for (std::size_t second = first + 1; second < texts.size(); ++second) {
            const SeenText& a = texts[first];
            const SeenText& b = texts[second];
            // A shadow or a sheen is a copy of its text, on an object below it.
            const bool isCopy =
                a.words == b.words && (b.path.starts_with(a.path + "/") || a.path.starts_with(b.path + "/"));
            if (isCopy || !Overlap(a.area, b.area)) continue;
            // Where a label's own backing lies between the two, the lower one is hidden there.
            if (IsHiddenBetween(drawn, a.drawnAt, b.drawnAt, Intersection(a.area, b.area), nullptr)) continue;
            overlaps.push_back(fmt::format("\"{}\" ({}) / \"{}\" ({})", a.words, a.path, b.words, b.path));
        }
    }
    return overlaps;
}

std::vector<std::string> ControlsOverControls() {
    const std::vector<Drawn> drawn = DrawingOrder();
    struct Control {
        Ref<Selectable> selectable;
        std::size_t index;
        Rect area;
    };
    std::vector<Control> controls;
    for (const Ref<Selectable> selectable : FindComponents<Selectable>()) {
        if (!selectable->isActiveAndEnabled()) continue;
        const std::optional<Rect> area = ScreenRectOf(selectable->gameObject());
        const auto item = std::ranges::find_if(drawn, [&](const Drawn& one) {
            return !one.inWorld && IsBelow(*one.item->graphic, selectable->transform());
        });
        if (area && item != drawn.end()) controls.push_back({selectable, std::size_t(item - drawn.begin()), *area});
    }
    std::ranges::sort(controls, {}, &Control::index);

    std::vector<std::string> overlaps;
    for (std::size_t lower = 0; lower < controls.size(); ++lower) {
        for (std::size_t upper = lower + 1; upper < controls.size(); ++upper) {
            const Control& a = controls[lower];
            const Control& b = controls[upper];
            const Transform& above = b.selectable->transform();
            if (above.IsChildOf(a.selectable->transform()) || a.selectable->transform().IsChildOf(above)) continue;
            if (!Overlap(a.area, b.area) || StandsOnItsPanel(drawn, above, b.area)) continue;
            if (IsHiddenBetween(drawn, a.index, b.index, Intersection(a.area, b.area), &above)) continue;
            overlaps.push_back(fmt::format("{} over {}", PathOf(above), PathOf(a.selectable->transform())));
        }
    }
    return overlaps;
}

}  // namespace reef
