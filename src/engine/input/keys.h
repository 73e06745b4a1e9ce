#pragma once

namespace reef {

// clang-format off
/// A key by its place on the keyboard, named as on a US layout. `Alpha0` to `Alpha9` are the row of digits.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Escape, Return, KeypadEnter, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2, None = 20 };

/// All connected game pads act as one.
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right,
};

/// Sticks run from -1 to 1, positive to the right and up; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::RightCommand) + 1;
inline constexpr int kMouseButtonCount = 3;
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::Right) + 1;
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

}  // namespace reef
