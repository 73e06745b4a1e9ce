/*
 * Maps a horizontal pointer position or nudge to a value between the limits, and shows it through
 * the anchors of fill and handle. Input goes through SetValue, which raises the event only on a
 * change.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/data_check.h"
#include "engine/widgets/rect_transform.h"

namespace reef {

REGISTER(Slider)

void Slider::CheckData(const DataCheck& check) const {
    check.ExpectOrdered(*this, "minValue", minValue, "maxValue", maxValue);
}

void Slider::SetValue(float wanted) {
    // Rounds first, so the limits hold even when they are fractions: with a maximum of 2.5, 2.6
    // becomes 3 and then 2.5.
    wanted = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    if (wanted == value || std::isnan(wanted)) return;
    value = wanted;
    onValueChanged.Invoke(value);
}

void Slider::ShowValue() {
    const float fraction = normalizedValue();
    if (fillRect) fillRect->anchor.max.x = fraction;
    if (handleRect) {
        handleRect->pivot = Vector2(0.5f);
        handleRect->anchor.min.x = handleRect->anchor.max.x = fraction;
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press counts as a drag, so the value jumps to the pointer at once.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& track = handleRect ? handleRect->parent() : RectTransform::Of(*this);
    const Rect span = track.rect();
    // On a track from -100 to 100, x = 50 is 0.75, or 7.5 between 0 and 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.x, span.max().x, event.PositionIn(track).x)));
}

bool Slider::OnNudge(Vector2 direction) {
    constexpr float kNudgesFromEndToEnd = 20;
    if (direction.x == 0) return false;
    const float step = (maxValue - minValue) / kNudgesFromEndToEnd;
    // From 0 to 5 a step is 0.25, which rounding would swallow; ceil makes it 1.
    SetValue(value + direction.x * (wholeNumbers ? std::ceil(step) : step));
    return true;
}

}  // namespace reef
