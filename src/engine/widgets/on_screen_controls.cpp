/*
 * Turns touches on sticks and buttons into virtual axes and buttons of `Input`, and fades a group
 * of such controls while none is held. A stick belongs to one pointer from press to release,
 * whereas a button follows the pressed state of `Selectable`.
 */
#include "engine/widgets/on_screen_controls.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"

namespace reef {

REGISTER(OnScreenStick, OnScreenButton, FadeUntilTouched)

void OnScreenStick::OnPointerDown(const PointerEvent& event) {
    // A second finger can't take over a stick that is held.
    if (holder) return;
    holder = event.pointerId;
    // Tilts at once, without waiting for the pointer to move.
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
    // The knob shows the raw tilt, but the value is measured from the edge of the dead zone, so it
    // doesn't jump there: with a dead zone of 0.2, a tilt of 0.6 gives 0.5.
    value_ = Normalized(tilt) * InverseLerp(deadZone, 1, Length(tilt));
    Service<Input>().SetVirtualAxis(horizontalAxis, value_.x);
    Service<Input>().SetVirtualAxis(verticalAxis, value_.y);
}

void OnScreenStick::LetGo() {
    // A stick that nobody holds leaves the axes alone.
    if (std::exchange(holder, std::nullopt)) Tilt({});
}

void OnScreenButton::Disabled() {
    Selectable::Disabled();
    // Otherwise the virtual button would stay down after its control is gone.
    Hold(false);
}

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Read after the base class has handled the event, which decides whether the press counts.
    Hold(currentState() == SelectionState::Pressed);
}

void OnScreenButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    Hold(currentState() == SelectionState::Pressed);
}

void OnScreenButton::Hold(bool held) {
    if (std::exchange(isHeld_, held) != held) Service<Input>().SetVirtualButton(buttonName, held);
}

void FadeUntilTouched::Started() {
    group = GetComponent<CanvasGroup>();
    // Disabling itself here leaves the alpha of the group as it was.
    if (!group || IsMobile()) return SetEnabled(false);
    // Includes inactive controls, as they may be switched on later and the lists are filled only
    // once.
    sticks = GetComponentsInChildren<OnScreenStick>(Inactive::Include);
    buttons = GetComponentsInChildren<OnScreenButton>(Inactive::Include);
    group->alpha = restingAlpha;
}

void FadeUntilTouched::Update() {
    const float now = Clock::realTime();
    if (IsAnyHeld()) lastHeldAt = now;
    // With a linger of 2 and a fade of 1 second, 2.5 seconds after the last touch the fade is
    // halfway.
    const float fading = fadeSeconds > 0 ? (now - lastHeldAt - lingerSeconds) / fadeSeconds : 1;
    group->alpha = Lerp(1, restingAlpha, fading);
}

bool FadeUntilTouched::IsAnyHeld() const {
    const auto isHeld = [](const auto& control) { return control && control->isHeld(); };
    return std::ranges::any_of(sticks, isHeld) || std::ranges::any_of(buttons, isHeld);
}

}  // namespace reef
