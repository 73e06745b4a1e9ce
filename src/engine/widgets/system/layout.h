#pragma once

#include "engine/widgets/rect_transform.h"

namespace reef {

/// The part, when there is one and it is enabled.
template <class Part>
Part* IfEnabled(Part* part) {
    return part && part->enabled() ? part : nullptr;
}

/// The steps of laying out a tree of widgets. An axis is 0 for x and 1 for y.
class Layout {
public:
    /// Null for an object that takes no part in layout: one that is inactive, or has nothing to show or to hold.
    static RectTransform* WidgetOf(const Transform& object);
    static const WidgetParts& PartsOf(RectTransform& widget);

    /// Sizes and places a widget, gives its children their cells, and returns its rectangle.
    static Rect Update(RectTransform& widget, const Rect& parent);
    static Rect Update(RectTransform& widget) { return Update(widget, widget.ParentRect()); }
    static void UpdateTree(RectTransform& widget) { UpdateBelow(widget, Update(widget)); }

    static void SetCell(RectTransform& widget, const Rect& cell) { widget.cell = cell; }
    /// What a widget asks of a layout group. Its height may depend on the `width` that it has been given.
    static float PreferredSize(RectTransform& widget, int axis, float width);
    static float MinimumSize(RectTransform& widget, int axis);

private:
    static void UpdateBelow(RectTransform& widget, const Rect& rect);
    static bool FitsContent(RectTransform& widget, int axis);
    static float ContentSize(RectTransform& widget, int axis, float width);
};

}  // namespace reef
