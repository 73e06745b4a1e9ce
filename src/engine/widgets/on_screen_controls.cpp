#include "engine/widgets/on_screen_controls.h"

#include "engine/input/input.h"
#include "engine/widgets/rect_transform.h"

namespace reef {

REGISTER(OnScreenStick, OnScreenButton)

void OnScreenStick::OnPointerDown(const PointerEvent& event) {
    if (holder) return;
    holder = event.pointerId;
    OnDrag(event);
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    if (holder != event.pointerId) return;
    const Vector2 offset = event.PositionIn(*this) - RectTransform::Of(*this).rect().center();
    Tilt(Normalized(offset) * Clamp01(Ratio(Length(offset), reach)));
}

void OnScreenStick::OnPointerUp(const PointerEvent& event) {
    if (holder == event.pointerId) LetGo();
}

void OnScreenStick::Tilt(Vector2 tilt) {
    if (knob) knob->SetAnchoredPosition(tilt * reach);
    value_ = Normalized(tilt) * InverseLerp(deadZone, 1, Length(tilt));
    Service<Input>().SetVirtualAxis(horizontalAxis, value_.x);
    Service<Input>().SetVirtualAxis(verticalAxis, value_.y);
}

void OnScreenStick::LetGo() {
    if (std::exchange(holder, std::nullopt)) Tilt({});
}

void OnScreenButton::Disabled() {
    Selectable::Disabled();
    Hold(false);
}

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Hold(currentState() == SelectionState::Pressed);
}

void OnScreenButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    Hold(currentState() == SelectionState::Pressed);
}

void OnScreenButton::Hold(bool held) {
    if (std::exchange(isHeld, held) != held) Service<Input>().SetVirtualButton(buttonName, held);
}

}  // namespace reef
