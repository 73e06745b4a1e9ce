#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace reef {

class Canvas;

/// A graphic as the last layout found it.
struct DisplayItem {
    Ref<Graphic> graphic;
    Ref<RectTransform> widget;
    /// In its own space.
    Rect rect;
    /// What the masks above it leave, in pixels.
    Rect clip;
    float alpha = 1;
    bool blocksPointer = true;
    /// The canvas or the lone graphic at the top of its tree.
    Ref<Transform> root;
    int sortingOrder = 0;
    int sequence = 0;
};

/// Lays out trees of widgets, and lists their graphics from back to front.
class DisplayList {
public:
    const std::vector<DisplayItem>& items() const { return items_; }

    void Clear() { items_.clear(); }
    void AddCanvas(const Canvas& canvas, const Rect& clip);
    /// One that is on no canvas.
    void AddGraphic(Graphic& graphic);
    /// By sorting order; among equals, in the order in which they were added.
    void Sort();

    /// The frontmost item, of those behind `before`, that a press at that point of the screen would hit.
    const DisplayItem* Hit(Vector2 point, const DisplayItem* before = nullptr) const;

private:
    void AddTree(RectTransform& widget, const Rect& rect, DisplayItem item);

    std::vector<DisplayItem> items_;
    Rect wholeClip;
};

}  // namespace reef
