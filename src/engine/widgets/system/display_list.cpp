/*
 * Walks each tree of widgets depth first, laying out a widget before its children, and appends an
 * item for each enabled graphic it meets. Clip, opacity, pointer blocking and sorting order travel
 * down in an item copied at each step, so siblings do not affect one another. `Sort` has to follow
 * the adding, because `Hit` takes the end of the list for the front.
 */
#include "engine/widgets/system/display_list.h"

#include <algorithm>
#include <tuple>

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/system/layout.h"
#include "engine/widgets/system/screen_space.h"

namespace reef {

void DisplayList::AddCanvas(const Canvas& canvas, const Rect& clip) {
    wholeClip = clip;
    RectTransform& widget = RectTransform::Of(canvas);
    AddTree(widget, Layout::Update(widget), {.clip = clip, .root = canvas.transform()});
}

void DisplayList::AddGraphic(Graphic& graphic) {
    RectTransform& widget = graphic.rectTransform();
    items_.push_back({.graphic = graphic,
                      .widget = widget,
                      .rect = widget.rect(),
                      .root = graphic.transform(),
                      .sequence = static_cast<int>(items_.size())});
}

// `item` comes with what the widget inherits from those above it.
void DisplayList::AddTree(RectTransform& widget, const Rect& rect, DisplayItem item) {
    const WidgetParts& parts = Layout::PartsOf(widget);
    if (parts.canvas && !parts.canvas->enabled()) return;
    if (parts.canvas && parts.canvas->sortingOrder != 0) {
        item.sortingOrder = parts.canvas->sortingOrder;
        // A canvas with an order of its own escapes the masks above it, yet keeps the inherited
        // alpha and pointer blocking.
        item.clip = wholeClip;
    }
    if (IfEnabled(parts.group)) {
        item.alpha *= Clamp01(parts.group->alpha);
        item.blocksPointer &= parts.group->blocksRaycasts;
    }
    if (IfEnabled(parts.graphic)) {
        item.graphic = parts.graphic;
        item.widget = widget;
        item.rect = rect;
        item.sequence = static_cast<int>(items_.size());
        items_.push_back(item);
    }
    // Comes after the push, so a mask cuts what is below it but not its own graphic.
    if (IfEnabled(parts.mask)) {
        item.clip = Intersection(item.clip, ScreenBounds(widget.transform(), parts.mask->padding.Shrink(rect)));
    }
    for (const Transform* object : widget.transform().children()) {
        if (RectTransform* child = Layout::WidgetOf(*object)) AddTree(*child, Layout::Update(*child, rect), item);
    }
}

void DisplayList::Sort() {
    const auto isBehind = [](const DisplayItem& a, const DisplayItem& b) {
        return std::tie(a.sortingOrder, a.sequence) < std::tie(b.sortingOrder, b.sequence);
    };
    // No two items share a sequence, so a sort that is not stable still gives one definite order.
    if (!std::ranges::is_sorted(items_, isBehind)) std::ranges::sort(items_, isBehind);
}

const DisplayItem* DisplayList::Hit(Vector2 point, const DisplayItem* before) const {
    // `before` must point into the present `items_`; the search starts one below it.
    for (auto index = before ? before - items_.data() : std::ssize(items_); index-- > 0;) {
        const DisplayItem& item = items_[index];
        const Graphic* graphic = item.graphic.Get();
        if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        if (!item.blocksPointer || !item.clip.Contains(point)) continue;
        const std::optional<Vector2> local = ScreenToLocal(graphic->transform(), point);
        if (local && item.rect.Contains(*local)) return &item;
    }
    return nullptr;
}

}  // namespace reef
