#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/rect_offset.h"
#include "engine/widgets/system/widget_parts.h"

namespace reef {

/// The part of its parent that a widget holds on to, in fractions from the parent's lower left corner.
/// In data: `[[0, 0], [0.5, 1]]`, or one of Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft,
/// BottomRight, Stretch, StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight.
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};

    static Anchors Stretch() { return {Vector2(0), Vector2(1)}; }
    static std::optional<Anchors> Parse(std::string_view preset);

    DESCRIBE(Anchors, FIELDS(min, max))
};

/// A widget's rectangle within its parent's: `{anchor: TopLeft, position: [20, -20], size: [200, 50]}` or
/// `{anchor: Stretch, margin: 12}`. A widget that is given none fills its parent.
///
/// The object's transform stands at the pivot. Move either that or the anchored position: the other follows.
class RectTransform : public Component {
public:
    Anchors anchor;
    /// The point that it turns and scales about, in fractions of itself. Without one, the middle of the anchors.
    std::optional<Vector2> pivot;
    /// Added to the span of the anchors: along an axis that does not stretch, simply the size, which data may not make
    /// negative.
    Vector2 size;
    /// Pulls in the anchors, along the axes that stretch.
    RectOffset margin;

    /// The object's own; when it has none, a new one that fills its parent.
    static RectTransform& Of(const SceneEntity& object);

    /// From the anchors to the pivot. In data it is `position`.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 anchoredPosition);

    /// In its own space, where the pivot is the origin.
    Rect rect() const { return RectWithin(ParentRect()); }
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    Vector2 pivotPoint() const { return pivot.value_or((anchor.min + anchor.max) / 2.0f); }

    /// The widget that its anchors refer to.
    RectTransform& parent() const { return Of(*transform().parent()); }

    /// Lays out all below it at once, for code that cannot wait for the end of the frame.
    void LayOutNow();

    DESCRIBE(RectTransform, FIELDS(anchor, pivot, position, size, margin, placedAt), PROPERTIES(anchoredPosition, rect),
             OPERATIONS(SetAnchoredPosition))

private:
    friend class Layout;

    void Created() override;
    void CheckData(const DataCheck& check) const override;

    Rect ParentRect() const;
    Rect AnchoredArea(const Rect& parent) const;
    Rect RectWithin(const Rect& parent) const;
    Vector2 AnchorPoint(const Rect& parent) const;
    Vector2 PositionWithin(const Rect& parent) const;
    void MoveTransform(Vector2 to);
    void Place(const Rect& parent);

    Vector2 position;
    /// Where it last put the transform; anywhere else, somebody has moved that. Copies need it too.
    Vector2 placedAt;
    /// The area of the parent that a layout group has given it, in place of the anchors.
    std::optional<Rect> cell;
    WidgetParts parts;
};

}  // namespace reef
