/*
 * Measures and places the children of rows, columns and grids. Each pass collects the children
 * afresh, works out sizes, and hands every child its cell through `Layout::SetCell`. Rows and
 * columns settle widths before heights, because a height may depend on the width; a grid only has
 * to choose its number of columns. Offsets run right and down from the upper left corner, and
 * `CellAt` turns them into rectangles whose y points up.
 */
#include "engine/widgets/layout_groups.h"

#include <algorithm>

#include "engine/widgets/layout_element.h"
#include "engine/widgets/system/layout.h"

namespace reef {
namespace {

constexpr int kAlignmentsPerRow = 3;

/// The cell of that size whose upper left corner lies `offset` to the right of and below that of `area`.
Rect CellAt(const Rect& area, Vector2 offset, Vector2 size) {
    // In an area 100 high from y = 0, a cell 20 high at offset 10 gets y = 70.
    return {area.x + offset.x, area.max().y - offset.y - size.y, size.x, size.y};
}

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

REGISTER(LayoutGroup, LinearLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup)

void LayoutGroup::Created() { RectTransform::Of(*this); }

Vector2 LayoutGroup::alignment() const {
    const int index = static_cast<int>(childAlignment);
    // Index 5 is column 2 of row 1, hence (1, 0.5): right, halfway down. The whole-number division
    // is intended.
    return Vector2(index % kAlignmentsPerRow, index / kAlignmentsPerRow) / 2.0f;
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    // The list is a member and is returned by reference, so the next call on this group overwrites
    // what an earlier caller holds.
    children.clear();
    for (const Transform* object : transform().children()) {
        RectTransform* child = Layout::WidgetOf(*object);
        if (!child) continue;
        // A disabled element counts as none, so its `ignoreLayout` has no effect.
        const LayoutElement* element = IfEnabled(Layout::PartsOf(*child).element);
        if (!element || !element->ignoreLayout) children.push_back(child);
    }
    return children;
}

float LinearLayoutGroup::PreferredWidth() {
    Measure(0);
    return Extent(0) + padding.total().x;
}

float LinearLayoutGroup::PreferredHeight(float width) {
    // Repeats the width steps of `Arrange`, so that the heights are asked for at the widths the
    // children will really get.
    Measure(0);
    Share(0, width - padding.total().x);
    Measure(1);
    return Extent(1) + padding.total().y;
}

void LinearLayoutGroup::Arrange(const Rect& rect) {
    const Rect area = padding.Shrink(rect);
    for (const int axis : {0, 1}) {
        Measure(axis);
        Share(axis, area.size()[axis]);
    }

    // What is left over goes before the first child by alignment. Two children of 100 with a
    // spacing of 10 in 300 leave 90, so centred ones start at 45.
    float along = (area.size()[mainAxis] - Extent(mainAxis)) * alignment()[mainAxis];
    for (const Item& item : items) {
        Vector2 offset = (area.size() - item.size) * alignment();
        offset[mainAxis] = along;
        Layout::SetCell(*item.child, CellAt(area, offset, item.size));
        along += item.size[mainAxis] + spacing;
    }
}

// Widths come first, and start the list afresh; heights follow from them.
void LinearLayoutGroup::Measure(int axis) {
    if (axis == 0) {
        items.clear();
        for (RectTransform* child : CollectChildren()) items.push_back({child, {}});
    }
    for (Item& item : items) item.size[axis] = Layout::PreferredSize(*item.child, axis, item.size.x);
}

void LinearLayoutGroup::Share(int axis, float room) {
    // Taken before any size changes. A spare of 60 shared by flexibilities 1 and 2 adds 20 and 40;
    // a negative spare shrinks them in the same proportion.
    const float spare = room - Extent(axis);
    float shares = 0;
    for (const Item& item : items) shares += Flexibility(*item.child, axis);

    for (auto& [child, size] : items) {
        const float flexibility = Flexibility(*child, axis);
        if (axis == mainAxis) {
            size[axis] += spare * Ratio(flexibility, shares);
        } else {
            const bool stretches = flexibility > 0 || child->anchor.min[axis] != child->anchor.max[axis];
            // Only a width is cut down to the room, since the height is measured afterwards and
            // can make up for it.
            const bool mustWrap = axis == 0 && size.x > room;
            if (stretches || mustWrap) size[axis] = room;
        }
        // Applied last, so minimum sizes win even if the children then exceed the room.
        size[axis] = std::max(size[axis], Layout::MinimumSize(*child, axis));
    }
}

float LinearLayoutGroup::Extent(int axis) const {
    float sum = 0;
    float largest = 0;
    for (const Item& item : items) {
        sum += item.size[axis] + spacing;
        largest = std::max(largest, item.size[axis]);
    }
    // The loop adds a gap after each child, one too many: three of 50 with a spacing of 10 make
    // 170, not 180.
    return axis == mainAxis && !items.empty() ? sum - spacing : largest;
}

float LinearLayoutGroup::Flexibility(RectTransform& child, int axis) const {
    const LayoutElement* element = IfEnabled(Layout::PartsOf(child).element);
    const float own = !element ? 0 : axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    const bool expands = axis == 0 ? expandWidth : expandHeight;
    // An own flexibility of 0 does not opt out of expanding; the flag then counts as 1.
    return own > 0 ? own : expands;
}

float GridLayoutGroup::PreferredWidth() {
    const int count = static_cast<int>(CollectChildren().size());
    return SizeOf(count, ColumnsFor(count, std::numeric_limits<float>::max())).x + padding.total().x;
}

float GridLayoutGroup::PreferredHeight(float width) {
    const int count = static_cast<int>(CollectChildren().size());
    return SizeOf(count, ColumnsFor(count, width - padding.total().x)).y + padding.total().y;
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    const Rect area = padding.Shrink(rect);
    const std::vector<RectTransform*>& cells = CollectChildren();
    const int count = static_cast<int>(cells.size());
    const int columnCount = ColumnsFor(count, area.width);
    // Aligns the block of cells as a whole, so an incomplete last row still starts at its left
    // edge.
    const Vector2 start = (area.size() - SizeOf(count, columnCount)) * alignment();
    for (int i = 0; i < count; ++i) {
        const Vector2 offset = start + Vector2(i % columnCount, i / columnCount) * (cellSize + spacing);
        Layout::SetCell(*cells[i], CellAt(area, offset, cellSize));
    }
}

int GridLayoutGroup::ColumnsFor(int cellCount, float width) const {
    if (columns > 0) return columns;
    if (rows > 0) return std::max(1, DivideRoundingUp(cellCount, rows));
    constexpr float kRoundingError = 0.01f;
    // The last cell needs no gap after it, so one is added to the width: 320 holds (320 + 10) /
    // (100 + 10) = 3 cells. The small extra keeps a width just short of that by rounding from
    // losing a column. The result is at least 1 because callers divide by it.
    return std::max(1, ToInt(Ratio(width + spacing.x + kRoundingError, cellSize.x + spacing.x)));
}

Vector2 GridLayoutGroup::SizeOf(int cellCount, int columnCount) const {
    // Without cells the division below would be by 0.
    if (cellCount == 0) return {};
    const int usedColumns = std::min(cellCount, columnCount);
    return Vector2(usedColumns, DivideRoundingUp(cellCount, usedColumns)) * (cellSize + spacing) - spacing;
}

}  // namespace reef
