/*
 * Answers from the widget system's `onScreen` display list. Points go through the list's hit test,
 * while widgets are looked up by the items of their graphics. IsInReach joins the two: it takes
 * the visible rectangle and hit-tests its middle.
 */
#include "engine/widgets/pointer_queries.h"

#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/system/widget_system.h"

namespace reef {
namespace {

const DisplayList& OnScreen() { return Service<WidgetSystem>().onScreen; }

/// The item of the widget's own graphic, or else of the first one below it.
const DisplayItem* ItemOf(const GameObject& widget) {
    for (const DisplayItem& item : OnScreen().items()) {
        if (item.graphic && item.graphic->transform().IsChildOf(widget.transform())) return &item;
    }
    return nullptr;
}

}  // namespace

bool IsPointerOverInterface() {
    // May be null, which counts as not being over the interface.
    const WidgetSystem* system = FindService<WidgetSystem>();
    return system && system->pointers.isOverInterface();
}

Ref<GameObject> TopmostWidgetAt(Vector2 point) {
    const DisplayItem* hit = OnScreen().Hit(point);
    return hit ? &hit->graphic->gameObject() : nullptr;
}

std::vector<Ref<GameObject>> WidgetsAt(Vector2 point) {
    std::vector<Ref<GameObject>> widgets;
    // Passing the previous hit back in finds the next one beneath it, until null ends the loop.
    for (const DisplayItem* hit = OnScreen().Hit(point); hit; hit = OnScreen().Hit(point, hit)) {
        widgets.push_back(hit->graphic->gameObject());
    }
    return widgets;
}

std::optional<Rect> ScreenRectOf(const GameObject& widget) {
    const DisplayItem* item = ItemOf(widget);
    const Ref<RectTransform> own = widget.GetComponent<RectTransform>();
    if (!item || !own || !widget.activeInHierarchy() || item->alpha <= 0) return std::nullopt;
    // The clip may come from a descendant's item, but the bounds are the widget's own.
    const Rect seen = Intersection(item->clip, ScreenBounds(widget.transform(), own->rect()));
    if (seen.width <= 0 || seen.height <= 0) return std::nullopt;
    return seen;
}

bool IsInReach(const GameObject& widget) {
    const std::optional<Rect> seen = ScreenRectOf(widget);
    // One point decides: a widget covered there is out of reach even if its edges show.
    const Ref<GameObject> topmost = seen ? TopmostWidgetAt(seen->center()) : nullptr;
    return topmost && topmost->transform().IsChildOf(widget.transform());
}

}  // namespace reef
