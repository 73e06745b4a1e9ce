/*
 * Turns the state of the devices into named axes and buttons, as the controls file defines them.
 * The constructor loads the definitions and hooks ReadFrame to the input phase; there the events
 * are read first, and key ramps and button states are then brought up to date from them. The pad
 * and mouse shares of an axis are worked out when it is asked for. On-screen controls leave their
 * values in the same entries, for axis to add and Refresh to pick up.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/data_files.h"
#include "engine/scene/service.h"

namespace reef {

REGISTER(InputAxis, InputButton)

namespace {

constexpr std::string_view kControlsFile = "definitions/controls";

/// An unknown name gets an entry without a definition, so that it is reported only once.
template <class Control>
Control& Named(std::map<std::string, Control, std::less<>>& controls, std::string_view name, std::string_view kind) {
    if (const auto found = controls.find(name); found != controls.end()) return found->second;
    if (!name.empty()) Log::Error("{}.yaml defines no {} named \"{}\"", kControlsFile, kind, name);
    return controls[std::string(name)];
}

}  // namespace

Input::Input() {
    for (const std::shared_ptr<Asset>& entry : LoadAssetFile(kControlsFile)) {
        // Axes and buttons live in separate maps, so one of each may share a name.
        if (auto axis = std::dynamic_pointer_cast<InputAxis>(entry)) axes[entry->name].definition = axis;
        if (auto button = std::dynamic_pointer_cast<InputButton>(entry)) buttons[entry->name].definition = button;
    }
    OnPhase(Phase::Input, [this] { ReadFrame(); });
}

float Input::axis(std::string_view name) {
    const Axis& axis = Named(axes, name, "axis");
    if (!axis.definition) return 0;
    const InputAxis& definition = *axis.definition;
    // Mouse movement is added after the clamp and may pass 1: a held key and a pad at 0.5 give 1,
    // and 20 pixels at a sensitivity of 0.1 make it 3.
    const float value = Clamp(axis.fromKeys + PadValue(definition) + axis.fromScreen, -1, 1) + MouseValue(definition);
    // Zero is left alone, since negating it would give -0.
    return definition.invert && value != 0 ? -value : value;
}

ButtonState Input::button(std::string_view name) { return Named(buttons, name, "button").state; }

void Input::SetVirtualAxis(std::string_view name, float value) { Named(axes, name, "axis").fromScreen = value; }

void Input::SetVirtualButton(std::string_view name, bool held) {
    Button& button = Named(buttons, name, "button");
    // Remembers a press until Refresh has seen it, even if the control is let go before the next
    // frame.
    button.wasPressedOnScreen |= held && !button.isHeldOnScreen;
    button.isHeldOnScreen = held;
}

// Unlike axis, this neither logs an unknown name nor adds an entry; an entry added by such a read
// still gives null.
const InputAxis* Input::FindAxis(std::string_view name) const {
    const auto found = axes.find(name);
    return found == axes.end() ? nullptr : found->second.definition.get();
}

const InputButton* Input::FindButton(std::string_view name) const {
    const auto found = buttons.find(name);
    return found == buttons.end() ? nullptr : found->second.definition.get();
}

void Input::ReadFrame() {
    ReadEvents();
    for (auto& [name, axis] : axes) {
        if (axis.definition) FollowKeys(axis);
    }
    for (auto& [name, button] : buttons) {
        if (button.definition) Refresh(button);
    }
}

void Input::FollowKeys(Axis& axis) const {
    const InputAxis& definition = *axis.definition;
    // Keys held on both sides cancel out, which lets the axis ramp back to rest.
    const float wanted = IsAnyHeld(definition.positive) - IsAnyHeld(definition.negative);
    // Reversing must not wait for the old direction to fade.
    if (wanted * axis.fromKeys < 0) axis.fromKeys = 0;
    // A ramp of 0.25 seconds and a frame of 0.02 give a step of 0.08. Without a ramp the step is
    // 1, enough to go from rest to full at once.
    const float step = definition.rampSeconds > 0 ? Clock::realDeltaTime() / definition.rampSeconds : 1;
    axis.fromKeys = MoveTowards(axis.fromKeys, wanted, step);
}

void Input::Refresh(Button& button) const {
    const InputButton& definition = *button.definition;
    const bool isHeldOnPad = std::ranges::any_of(definition.pad, [this](PadButton b) { return padButton(b).held(); });
    // The exchange must come first: behind the other operand it would be skipped while the control
    // is held, and the stale flag would hold the button one frame too long.
    const bool isHeldOnScreen = std::exchange(button.wasPressedOnScreen, false) || button.isHeldOnScreen;
    button.state.BeginFrame();
    // TrySet cannot refuse here, because BeginFrame has just made both of its flags equal.
    button.state.TrySet(IsAnyHeld(definition.keys) || isHeldOnPad || isHeldOnScreen);
}

bool Input::IsAnyHeld(const std::vector<Key>& keys) const {
    return std::ranges::any_of(keys, [this](Key one) { return key(one).held(); });
}

float Input::PadValue(const InputAxis& axis) const {
    if (!axis.pad) return 0;
    const float tilt = padAxis(*axis.pad);
    // Stretches what lies beyond the dead zone over the full range, so the axis does not jump at
    // its edge: with a zone of 0.19, a tilt of -0.595 gives -(0.405 / 0.81) = -0.5.
    return Sign(tilt) * InverseLerp(axis.deadZone, 1, std::abs(tilt));
}

// Not scaled by frame time, since movement and wheel are already the totals of this frame.
float Input::MouseValue(const InputAxis& axis) const {
    switch (axis.mouse) {
        case InputAxis::Mouse::X: return mouseMovement().x * axis.mouseSensitivity;
        case InputAxis::Mouse::Y: return mouseMovement().y * axis.mouseSensitivity;
        case InputAxis::Mouse::Wheel: return wheel().y * axis.mouseSensitivity;
        case InputAxis::Mouse::None: break;
    }
    return 0;
}

}  // namespace reef
