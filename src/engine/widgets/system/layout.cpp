/*
 * Works out rectangles from the top of a tree downwards. `Update` fits a widget to its content
 * where asked, places it in its parent's rectangle and lets its layout group arrange the children.
 * A parent must therefore be updated before its children, whose cells and rectangles depend on it.
 */
#include "engine/widgets/system/layout.h"

#include <algorithm>

#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_groups.h"

namespace reef {

RectTransform* Layout::WidgetOf(const Transform& object) {
    if (!object.gameObject().activeSelf()) return nullptr;
    if (const Ref<RectTransform> widget = object.GetComponent<RectTransform>()) return widget.Get();
    const bool isWidget =
        object.childCount() > 0 || object.GetComponent<Graphic>() || object.GetComponent<LayoutElement>();
    return isWidget ? &RectTransform::Of(object) : nullptr;
}

const WidgetParts& Layout::PartsOf(RectTransform& widget) {
    widget.parts.Refresh(widget.gameObject());
    return widget.parts;
}

Rect Layout::Update(RectTransform& widget, const Rect& parent) {
    // Width comes first, because the height of the content is measured at the width just set.
    for (const int axis : {0, 1}) {
        if (widget.cell || !FitsContent(widget, axis)) continue;
        const float content = ContentSize(widget, axis, widget.RectWithin(parent).width);
        // `size` is what a widget adds to its anchored area: content of 120 in an area of 100
        // stores 20.
        widget.size[axis] = std::max(content, MinimumSize(widget, axis)) - widget.AnchoredArea(parent).size()[axis];
    }
    widget.Place(parent);

    const Rect rect = widget.RectWithin(parent);
    for (const Transform* object : widget.transform().children()) {
        // Old cells go first, or a child would keep one after its group was disabled.
        if (RectTransform* child = WidgetOf(*object)) child->cell.reset();
    }
    if (LayoutGroup* group = IfEnabled(PartsOf(widget).layoutGroup)) group->Arrange(rect);
    return rect;
}

void Layout::UpdateBelow(RectTransform& widget, const Rect& rect) {
    for (const Transform* object : widget.transform().children()) {
        if (RectTransform* child = WidgetOf(*object)) UpdateBelow(*child, Update(*child, rect));
    }
}

float Layout::PreferredSize(RectTransform& widget, int axis, float width) {
    const LayoutElement* element = IfEnabled(PartsOf(widget).element);
    std::optional<float> size;
    if (element) size = axis == 0 ? element->preferredWidth : element->preferredHeight;
    // A fitted size is skipped, being itself a result of the content.
    if (!size && widget.size[axis] > 0 && !FitsContent(widget, axis)) size = widget.size[axis];
    // The minimum wins over a preference: 30 preferred with at least 40 gives 40.
    return std::max(size ? *size : ContentSize(widget, axis, width), MinimumSize(widget, axis));
}

float Layout::MinimumSize(RectTransform& widget, int axis) {
    const LayoutElement* element = IfEnabled(PartsOf(widget).element);
    if (!element) return 0;
    return axis == 0 ? element->minWidth : element->minHeight;
}

bool Layout::FitsContent(RectTransform& widget, int axis) {
    const ContentSizeFitter* fitter = IfEnabled(PartsOf(widget).fitter);
    return fitter && (axis == 0 ? fitter->fitWidth : fitter->fitHeight);
}

float Layout::ContentSize(RectTransform& widget, int axis, float width) {
    const auto measure = [&](auto& content) {
        return axis == 0 ? content.PreferredWidth() : content.PreferredHeight(width);
    };
    const WidgetParts& parts = PartsOf(widget);
    // A layout group speaks for the widget even when there is a graphic as well.
    if (IfEnabled(parts.layoutGroup)) return measure(*parts.layoutGroup);
    return IfEnabled(parts.graphic) ? measure(*parts.graphic) : 0;
}

}  // namespace reef
