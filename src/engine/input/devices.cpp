/*
 * Folds the queued input events into one frame's picture of keys, mouse, fingers and game pad.
 * ReadEvents first turns the last frame's state into history, then hands events in order to the
 * Apply overloads until one refuses; that event and those behind it stay in `pending`. A press and
 * release that arrive together thus take two frames: the press is applied, the release is refused,
 * and the next BeginFrame clears the way for it. A refused event is applied again from the start,
 * so an Apply that refuses must leave a state that bears this.
 */
#include "engine/input/devices.h"

#include <algorithm>

namespace reef {
namespace {

bool AnyHeld(std::span<const ButtonState> buttons) { return std::ranges::any_of(buttons, &ButtonState::held); }

// A button that went down in this frame stays held, and the result is then false so that the
// caller tries again next frame.
bool TryReleaseAll(std::span<ButtonState> buttons) {
    for (ButtonState& button : buttons) button.TrySet(false);
    return !AnyHeld(buttons);
}

}  // namespace

void Devices::Push(const InputEvent& event) { pending.push_back(event); }

ButtonState Devices::key(Key key) const {
    const auto index = static_cast<size_t>(key);
    return index < keys.size() ? keys[index] : ButtonState();
}

ButtonState Devices::mouseButton(MouseButton button) const {
    const auto index = static_cast<size_t>(button);
    return index < mouseButtons.size() ? mouseButtons[index] : ButtonState();
}

bool Devices::isShiftHeld() const { return key(Key::LeftShift).held() || key(Key::RightShift).held(); }

bool Devices::isControlHeld() const {
    return key(Key::LeftControl).held() || key(Key::RightControl).held() || key(Key::LeftCommand).held() ||
           key(Key::RightCommand).held();
}

bool Devices::isAnyKeyHeld() const { return AnyHeld(keys) || AnyHeld(mouseButtons) || AnyHeld(padButtons); }

bool Devices::hasMouseButtonChanged() const {
    return std::ranges::any_of(mouseButtons, [](ButtonState button) { return button.wentDown() || button.wentUp(); });
}

void Devices::ReadEvents() {
    BeginFrame();
    auto next = pending.begin();
    while (next != pending.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    pending.erase(pending.begin(), next);
}

void Devices::BeginFrame() {
    for (ButtonState& button : keys) button.BeginFrame();
    for (ButtonState& button : mouseButtons) button.BeginFrame();
    for (ButtonState& button : padButtons) button.BeginFrame();
    keystrokes_.clear();
    mouseMovement_ = wheel_ = Vector2();
    // Finished touches must go before the loop below, which would make them Stationary and so keep
    // them.
    std::erase_if(touches_, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : touches_) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
}

bool Devices::Apply(const KeyEvent& event) {
    if (event.key == Key::None) return true;
    if (!keys.at(static_cast<size_t>(event.key)).TrySet(event.down)) return false;
    // Repeats get here too, since TrySet accepts a key that is already down.
    if (event.down) keystrokes_.push_back({.key = event.key, .shift = isShiftHeld(), .control = isControlHeld()});
    return true;
}

bool Devices::Apply(const TextEvent& event) {
    keystrokes_.push_back({.text = event.text});
    return true;
}

bool Devices::Apply(const MouseMoveEvent& event) {
    // A move behind a click waits, so that the position read along with the click is where it
    // happened.
    if (hasMouseButtonChanged()) return false;
    pointerPosition_ = mousePosition_ = event.position;
    mouseMovement_ += event.movement;
    isMouseInside_ = true;
    return true;
}

bool Devices::Apply(const MouseLeaveEvent&) {
    if (hasMouseButtonChanged()) return false;
    isMouseInside_ = false;
    return true;
}

bool Devices::Apply(const MouseButtonEvent& event) {
    const auto index = static_cast<size_t>(event.button);
    return index >= mouseButtons.size() || mouseButtons[index].TrySet(event.down);
}

bool Devices::Apply(const WheelEvent& event) {
    wheel_ += event.notches;
    return true;
}

bool Devices::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (event.phase != TouchPhase::Began) return true;
        touches_.push_back({event.fingerId, TouchPhase::Began, event.position});
    } else {
        // This also holds back a new touch with the same id until the finished one has been
        // erased.
        if (touch->phase == TouchPhase::Began || touch->isOver()) return false;
        touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        // Needs the old position, so it comes before the update: moves from x 10 to 14 to 20 in
        // one frame add up to 10.
        touch->movement += event.position - touch->position;
        touch->position = event.position;
    }
    pointerPosition_ = event.position;
    return true;
}

bool Devices::Apply(const PadButtonEvent& event) {
    return padButtons.at(static_cast<size_t>(event.button)).TrySet(event.down);
}

bool Devices::Apply(const PadAxisEvent& event) {
    padAxes.at(static_cast<size_t>(event.axis)) = event.value;
    return true;
}

bool Devices::Apply(const FocusLostEvent&) {
    // Checked before anything changes, so that a new finger is seen as Began before it is
    // cancelled.
    if (std::ranges::count(touches_, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches_) {
        if (!touch.isOver()) touch.phase = TouchPhase::Cancelled;
    }
    padAxes = {};
    // Stops at the first group with a fresh press. The whole event then runs again next frame, and
    // releasing what is already released changes nothing.
    return TryReleaseAll(keys) && TryReleaseAll(mouseButtons) && TryReleaseAll(padButtons);
}

}  // namespace reef
