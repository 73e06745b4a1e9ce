/*
 * Works out a widget's rectangle and keeps its transform and anchored position in step. The
 * parent's rectangle leads to the anchored area, and from that come the size and the point that
 * the position counts from. `placedAt` remembers where the transform was last put, which tells a
 * move from outside apart from a change of the parent. A cell from a layout group overrides the
 * anchors.
 */
#include "engine/widgets/rect_transform.h"

#include <fmt/core.h>

#include "engine/scene/data_check.h"
#include "engine/scene/value_reader.h"
#include "engine/widgets/system/layout.h"

namespace reef {

REGISTER(Anchors, RectTransform)

void RectTransform::CheckData(const DataCheck& check) const {
    // Along an axis that stretches, a negative size takes from the span of the anchors; along one that does not, it
    // is the widget's whole width or height.
    for (const int axis : {0, 1}) {
        // With Stretch, size.x of -20 in a parent 200 wide leaves 180, so it passes; with TopLeft
        // the same value is refused.
        if (anchor.min[axis] != anchor.max[axis] || size[axis] >= 0) continue;
        const char* part = axis == 0 ? "x" : "y";
        check.Refuse(*this, fmt::format("size.{}", axis),
                     fmt::format("size.{} is {}, but it has to be at least 0 where the anchors do not stretch it", part,
                                 NumberText(size[axis])));
    }
}

std::optional<Anchors> Anchors::Parse(std::string_view preset) {
    static const std::pair<std::string_view, Anchors> kPresets[] = {
        {"TopLeft", {{0, 1}, {0, 1}}},
        {"Top", {{0.5f, 1}, {0.5f, 1}}},
        {"TopRight", {{1, 1}, {1, 1}}},
        {"Left", {{0, 0.5f}, {0, 0.5f}}},
        {"Center", {}},
        {"Right", {{1, 0.5f}, {1, 0.5f}}},
        {"BottomLeft", {{0, 0}, {0, 0}}},
        {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"BottomRight", {{1, 0}, {1, 0}}},
        {"Stretch", Stretch()},
        {"StretchTop", {{0, 1}, {1, 1}}},
        {"StretchMiddle", {{0, 0.5f}, {1, 0.5f}}},
        {"StretchBottom", {{0, 0}, {1, 0}}},
        {"StretchLeft", {{0, 0}, {0, 1}}},
        {"StretchCenter", {{0.5f, 0}, {0.5f, 1}}},
        {"StretchRight", {{1, 0}, {1, 1}}},
    };
    for (const auto& [name, anchors] : kPresets) {
        if (name == preset) return anchors;
    }
    return std::nullopt;
}

// Can add a component to the object, so even a caller that only wants to read may change it.
RectTransform& RectTransform::Of(const SceneEntity& object) {
    if (const Ref<RectTransform> own = object.GetComponent<RectTransform>()) return *own;
    return object.gameObject().AddComponent<RectTransform>(
        [](RectTransform& added) { added.anchor = Anchors::Stretch(); });
}

Vector2 RectTransform::anchoredPosition() const { return PositionWithin(ParentRect()); }

void RectTransform::SetAnchoredPosition(Vector2 anchoredPosition) {
    position = anchoredPosition;
    MoveTransform(AnchorPoint(ParentRect()) + position);
}

void RectTransform::LayOutNow() { Layout::UpdateTree(*this); }

void RectTransform::Created() { Place(ParentRect()); }

Rect RectTransform::ParentRect() const {
    const Ref<Transform> parent = transform().parent();
    const Ref<RectTransform> above = parent ? parent->GetComponentInParent<RectTransform>(Inactive::Include) : nullptr;
    if (!above) return {};
    const Rect area = above->rect();
    // The ancestor's rectangle is in its own space, so it serves as it is only for a direct child.
    // Otherwise its size is centred on the plain object: 400 by 300 runs from (-200, -150) to
    // (200, 150).
    if (&above->transform() == parent.Get()) return area;
    // A plain object in between counts as filling its own parent.
    return Rect::Between(area.size() / -2.0f, area.size() / 2.0f);
}

Rect RectTransform::AnchoredArea(const Rect& parent) const {
    // 1 along an axis that stretches, otherwise 0, which cancels the margin there. Stretch with a
    // margin of 12 in a parent from -100 to 100 gives -88 to 88.
    const Vector2 stretches(glm::notEqual(anchor.min, anchor.max));
    return Rect::Between(parent.min() + parent.size() * anchor.min + Vector2(margin.left, margin.bottom) * stretches,
                         parent.min() + parent.size() * anchor.max - Vector2(margin.right, margin.top) * stretches);
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    const Vector2 extent = cell ? cell->size() : AnchoredArea(parent).size() + size;
    const Vector2 corner = -extent * pivotPoint();
    return {corner.x, corner.y, extent.x, extent.y};
}

// In a centred parent of 400 by 300, TopLeft gives (-200, 150); a position of (20, -20) then puts
// the transform at (-180, 130).
Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    const Rect area = AnchoredArea(parent);
    return area.min() + area.size() * pivotPoint();
}

Vector2 RectTransform::PositionWithin(const Rect& parent) const {
    const Vector2 standsAt(transform().localPosition());
    // If the transform is not where it was last put, its place wins and the position is derived
    // from it. Otherwise the stored position holds, so the widget follows its anchors when the
    // parent changes size.
    return cell || standsAt != placedAt ? standsAt - AnchorPoint(parent) : position;
}

void RectTransform::MoveTransform(Vector2 to) {
    placedAt = to;
    const Vector3 standsAt = transform().localPosition();
    if (Vector2(standsAt) != to) transform().SetLocalPosition({to, standsAt.z});
}

void RectTransform::Place(const Rect& parent) {
    // `position` stays untouched here, ready for when the cell is gone.
    if (cell) return MoveTransform(cell->min() + cell->size() * pivotPoint());
    // Must come before MoveTransform, which overwrites `placedAt` and with it the trace of an
    // outside move.
    position = PositionWithin(parent);
    MoveTransform(AnchorPoint(parent) + position);
}

}  // namespace reef
