#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/keys.h"

// What the devices report. Positions are in pixels from the lower left corner of the screen.

namespace reef {

/// A held key reports `down` again each time it repeats.
struct KeyEvent {
    Key key;
    bool down;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vector2 position;
    /// Goes on while the cursor is locked and its position stands still.
    Vector2 movement;
};

/// The mouse is outside the window until it moves again.
struct MouseLeaveEvent {};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
};

/// In notches; y is positive away from the player.
struct WheelEvent {
    Vector2 notches;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct TouchEvent {
    std::int64_t fingerId;
    TouchPhase phase;
    Vector2 position;
};

struct PadButtonEvent {
    PadButton button;
    bool down;
};

struct PadAxisEvent {
    PadAxis axis;
    float value;
};

/// Lets go of everything, since a window without the focus does not hear the releases.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseLeaveEvent, MouseButtonEvent, WheelEvent,
                                TouchEvent, PadButtonEvent, PadAxisEvent, FocusLostEvent>;

}  // namespace reef
