#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/input/button_state.h"
#include "engine/input/input_event.h"

namespace reef {

/// A finger in this frame. It is seen once as `Began` and once as `Ended` or `Cancelled`, however short the tap.
struct Touch {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the last frame.
    Vector2 movement;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// For text fields: either typed characters, or a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    /// Control or Command.
    bool control = false;
};

/// Keyboard, mouse, fingers and game pad as they stand in this frame. Reach it as `Service<Input>()`.
///
/// An event that would undo a change of the same frame waits for the next one, with all behind it. So the
/// quickest press is held for one frame, and a click happens where the mouse was at the time.
class Devices {
public:
    /// Takes effect with the next frame.
    void Push(const InputEvent& event);
    bool hasPendingEvents() const { return !pending.empty(); }

    /// `None` is never held.
    ButtonState key(Key key) const;
    bool isShiftHeld() const;
    /// Control or Command.
    bool isControlHeld() const;
    /// Any key, mouse button or pad button.
    bool isAnyKeyHeld() const;
    /// Of this frame, in order.
    std::span<const Keystroke> keystrokes() const { return keystrokes_; }

    /// `None` is never held.
    ButtonState mouseButton(MouseButton button) const;
    /// In pixels from the lower left corner.
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseMovement() const { return mouseMovement_; }
    /// False until the mouse first moves over the window.
    bool isMouseInside() const { return isMouseInside_; }
    /// The notches turned in this frame; y is positive away from the player.
    Vector2 wheel() const { return wheel_; }

    /// Oldest first. Fingers never act as the mouse.
    std::span<const Touch> touches() const { return touches_; }
    /// Of the mouse or a finger, whichever moved last.
    Vector2 pointerPosition() const { return pointerPosition_; }

    ButtonState padButton(PadButton button) const { return padButtons[static_cast<int>(button)]; }
    float padAxis(PadAxis axis) const { return padAxes[static_cast<int>(axis)]; }

protected:
    void ReadEvents();

private:
    void BeginFrame();
    // Each returns false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseLeaveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const PadButtonEvent& event);
    bool Apply(const PadAxisEvent& event);
    bool Apply(const FocusLostEvent& event);
    bool hasMouseButtonChanged() const;

    std::vector<InputEvent> pending;
    std::array<ButtonState, kKeyCount> keys;
    std::vector<Keystroke> keystrokes_;
    std::array<ButtonState, kMouseButtonCount> mouseButtons;
    Vector2 mousePosition_;
    Vector2 mouseMovement_;
    bool isMouseInside_ = false;
    Vector2 wheel_;
    std::vector<Touch> touches_;
    Vector2 pointerPosition_;
    std::array<ButtonState, kPadButtonCount> padButtons;
    std::array<float, kPadAxisCount> padAxes{};
};

}  // namespace reef
