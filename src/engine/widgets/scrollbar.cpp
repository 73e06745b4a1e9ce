/*
 * Turns pointer and nudge input into a value from 0 to 1, and shows it through the handle's
 * anchors. The handle takes up `size` of the track, so the value covers only the remaining 1 -
 * size.
 */
#include "engine/widgets/scrollbar.h"

#include "engine/widgets/rect_transform.h"

namespace reef {

REGISTER(Scrollbar)

void Scrollbar::SetValue(float wanted) {
    wanted = Clamp01(wanted);
    if (wanted == value) return;
    value = wanted;
    onValueChanged.Invoke(value);
}

void Scrollbar::ShowValue() {
    if (!handleRect) return;
    const int axis = vertical;
    // With value 0.5 and size 0.2, the handle spans 0.4 to 0.6.
    handleRect->anchor.min[axis] = Clamp01(value) * (1 - size);
    handleRect->anchor.max[axis] = handleRect->anchor.min[axis] + size;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip = FractionAt(event) - value * (1 - size);
    if (grip >= 0 && grip <= size) return;
    // Beside the handle: it jumps under the pointer.
    grip = size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and would make this divide by 0.
    if (IsInteractable() && size < 1) SetValue((FractionAt(event) - grip) / (1 - size));
}

// A quarter of what is in view.
bool Scrollbar::OnNudge(Vector2 direction) {
    const float before = value;
    SetValue(value + direction[vertical] * Ratio(size / 4, 1 - size));
    // False at the end of the track, where the value cannot move.
    return value != before;
}

float Scrollbar::FractionAt(const PointerEvent& event) const {
    const RectTransform& track = handleRect ? handleRect->parent() : RectTransform::Of(*this);
    const int axis = vertical;
    return Ratio((event.PositionIn(track) - track.rect().min())[axis], track.rect().size()[axis]);
}

}  // namespace reef
