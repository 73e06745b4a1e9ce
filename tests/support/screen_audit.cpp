#include "support/screen_audit.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/system/seen_areas.h"
#include "engine/widgets/system/widget_system.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

/// Smaller overlaps are a letter's antialiased edge, not a text over another.
constexpr float kLeastOverlap = 2;
/// A picture at least this opaque hides a control under it. A dimmer does not.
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

std::optional<Rect> AreaOf(const Drawn& drawn, const Rect& local) {
    return SeenArea(*drawn.item, drawn.inWorld, local);
}

/// As the painter sees it, with the tint that a control or a fading text lays over its colour.
float AlphaOf(const Drawn& drawn) {
    const Graphic& graphic = *drawn.item->graphic;
    return drawn.item->alpha * graphic.color.a * graphic.tint().a;
}

bool IsBelow(const Graphic& graphic, const Transform& object) { return graphic.transform().IsChildOf(object); }

/// Whether a picture can hide what lies under it. A filled one hides as far as it is opaque: a dialog's dimmer the
/// screen below it, a label's backing what passes behind the label, while a fade that has only begun leaves what lies
/// below readable. One drawn without its middle, such as the red rim of hunger over the whole screen, is a glow at the
/// edges and hides nothing.
bool Hides(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image) return false;
    const Sprite* sprite = image->sprite.Get();
    return !sprite || !sprite->isSliced() || sprite->fillCenter;
}

/// How much of what `lower` draws in the area shows through the pictures that are drawn after it and before
/// `upper`, cover all of the area, can hide it and belong to neither: 1 through none, 0 through an opaque one.
float ShowingThrough(const std::vector<Drawn>& drawn, std::size_t lower, std::size_t upper, const Rect& area,
                     const Transform* upperOwner = nullptr) {
    const Transform& lowerObject = drawn[lower].item->graphic->transform();
    float through = 1;
    for (std::size_t index = lower + 1; index < upper; ++index) {
        const Graphic& graphic = *drawn[index].item->graphic;
        if (!Hides(graphic)) continue;
        if (IsBelow(graphic, lowerObject) || (upperOwner && IsBelow(graphic, *upperOwner))) continue;
        const std::optional<Rect> cover = AreaOf(drawn[index], DrawnRect(*drawn[index].item));
        if (cover && Intersection(*cover, area) == area) through *= 1 - Clamp01(AlphaOf(drawn[index]));
    }
    return through;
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
    const std::optional<Rect> panelArea = panel ? AreaOf(*panel, DrawnRect(*panel->item)) : std::nullopt;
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

bool Overlap(const Rect& a, const Rect& b) { return Overlaps(a, b, kLeastOverlap); }

std::optional<Rect> SeenArea(const Graphic& graphic) {
    for (const Drawn& drawn : DrawingOrder()) {
        if (drawn.item->graphic.Get() == &graphic) return AreaOf(drawn, DrawnRect(*drawn.item));
    }
    return std::nullopt;
}

std::vector<SeenText> ReadableTexts(float leastAlpha) {
    const std::vector<Drawn> drawn = DrawingOrder();
    std::vector<SeenText> readable;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        auto* text = dynamic_cast<Text*>(drawn[index].item->graphic.Get());
        if (!text || AlphaOf(drawn[index]) <= leastAlpha) continue;
        const std::optional<Rect> letters = LettersOf(*text, drawn[index].item->rect);
        const std::optional<Rect> area = letters ? AreaOf(drawn[index], *letters) : std::nullopt;
        if (!area || AlphaOf(drawn[index]) * ShowingThrough(drawn, index, drawn.size(), *area) <= leastAlpha) continue;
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
            const float through = ShowingThrough(drawn, a.drawnAt, b.drawnAt, Intersection(a.area, b.area));
            if (a.alpha * through <= kReadable) continue;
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
            if (ShowingThrough(drawn, a.index, b.index, Intersection(a.area, b.area), &above) < 1 - kOpaque) continue;
            overlaps.push_back(fmt::format("{} over {}", PathOf(above), PathOf(a.selectable->transform())));
        }
    }
    return overlaps;
}

std::vector<std::string> OutOfTheWindow() {
    const std::vector<Drawn> drawn = DrawingOrder();
    // A pixel's rounding at an edge is no cut.
    const Rect window = Rect::Between(Vector2(-1), Service<Screen>().size() + Vector2(1));
    std::vector<std::string> out;
    // Where it is laid out, before the window's edges clip it away.
    const auto note = [&](const Transform& object, const Rect& local) {
        const Rect area = ScreenBounds(object, local);
        const bool isOut =
            area.x < window.x || area.y < window.y || area.max().x > window.max().x || area.max().y > window.max().y;
        if (isOut && std::ranges::find(out, PathOf(object)) == out.end()) out.push_back(PathOf(object));
    };
    for (const Drawn& one : drawn) {
        auto* text = dynamic_cast<Text*>(one.item->graphic.Get());
        if (one.inWorld || !text || AlphaOf(one) <= kReadable) continue;
        if (const std::optional<Rect> letters = LettersOf(*text, one.item->rect)) note(text->transform(), *letters);
    }
    for (const Ref<Selectable> selectable : FindComponents<Selectable>()) {
        if (!selectable->isActiveAndEnabled()) continue;
        const auto item = std::ranges::find_if(drawn, [&](const Drawn& one) {
            return !one.inWorld && IsBelow(*one.item->graphic, selectable->transform()) && AlphaOf(one) > 0;
        });
        if (item == drawn.end()) continue;
        if (const Ref<RectTransform> own = selectable->GetComponent<RectTransform>())
            note(selectable->transform(), own->rect());
        if (const Drawn* panel = PanelOf(drawn, selectable->transform()))
            note(panel->item->graphic->transform(), DrawnRect(*panel->item));
    }
    return out;
}

}  // namespace reef
