#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/widgets/rect_transform.h"

namespace reef {

/// Places the active widgets directly below its object, from the upper left.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The room that its children need.
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
    /// Gives each child its cell of `rect`.
    virtual void Arrange(const Rect& rect) = 0;

    DESCRIBE(LayoutGroup, FIELDS(padding, childAlignment))

protected:
    void Created() override;

    /// `childAlignment` as fractions from the left and from the top.
    Vector2 alignment() const;
    const std::vector<RectTransform*>& CollectChildren();

private:
    std::vector<RectTransform*> children;
};

/// A row or a column. A child that stretches across it is given its whole breadth.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Treats every child as flexible along that axis.
    bool expandWidth = false;
    bool expandHeight = false;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& rect) override;

    DESCRIBE(LinearLayoutGroup, FIELDS(spacing, expandWidth, expandHeight))

protected:
    /// 0 for x, 1 for y.
    explicit LinearLayoutGroup(int axis) : mainAxis(axis) {}

private:
    struct Item {
        RectTransform* child;
        Vector2 size;
    };

    void Measure(int axis);
    void Share(int axis, float room);
    float Extent(int axis) const;
    float Flexibility(RectTransform& child, int axis) const;

    int mainAxis;
    std::vector<Item> items;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    DESCRIBE(HorizontalLayoutGroup)
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    DESCRIBE(VerticalLayoutGroup)
};

/// Equal cells, filled row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// Fixes the number of columns or else of rows; with neither, a row holds as many cells as fit.
    int columns = 0;
    int rows = 0;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& rect) override;

    DESCRIBE(GridLayoutGroup, FIELDS(cellSize, spacing, columns, rows), AT_LEAST(cellSize, 0), AT_LEAST(columns, 0),
             AT_LEAST(rows, 0))

private:
    int ColumnsFor(int cellCount, float width) const;
    Vector2 SizeOf(int cellCount, int columnCount) const;
};

}  // namespace reef
