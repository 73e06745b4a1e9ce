/*
 * Translates SDL events into the engine's own, giving nothing for those that carry no input. Codes
 * are mapped by table, switch or plain cast, and positions are turned from SDL's top left origin
 * into pixels from the lower left corner. That relies on the sizes given to SetWindowSize, which
 * has to be called before positions mean anything and again when the window's size or density
 * changes. The last mouse position is kept between events, for use while the cursor is locked.
 */
#include "engine/input/sdl_events.h"

#include <algorithm>
#include <array>

#include <SDL.h>

namespace reef {
namespace {

// Pad buttons and axes are cast straight from SDL's numbers. These checks catch an entry added or
// dropped before the last one, but not two that are swapped.
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

/// Keys that follow each other both for SDL and for us.
struct KeyRun {
    SDL_Scancode firstCode;
    Key firstKey;
    int count = 1;
};

// The digits need two entries each for the row and the keypad, because SDL puts 0 after 9 while
// Key puts it before 1.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},           {SDL_SCANCODE_0, Key::Alpha0},
    {SDL_SCANCODE_1, Key::Alpha1, 9},       {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9},   {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_SPACE, Key::Space},       {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},     {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_TAB, Key::Tab},           {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},     {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},         {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},     {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::UpArrow},        {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},  {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},      {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LGUI, Key::LeftCommand},  {SDL_SCANCODE_RGUI, Key::RightCommand},
};

Key KeyAt(SDL_Scancode code) {
    for (const KeyRun& run : kKeyRuns) {
        // SDL_SCANCODE_C is 2 past the start of the run of letters, which gives Key::A + 2, or
        // Key::C. A code outside the runs ends up as None, which Devices ignores.
        const int offset = code - run.firstCode;
        if (offset >= 0 && offset < run.count) return static_cast<Key>(static_cast<int>(run.firstKey) + offset);
    }
    return Key::None;
}

MouseButton MouseButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

PadAxisEvent PadAxisOf(const SDL_ControllerAxisEvent& event) {
    const auto axis = static_cast<PadAxis>(event.axis);
    // SDL's range is lopsided, -32768 to 32767, so the lowest value would come out just below -1.
    const float value = std::max(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f);
    // SDL counts a stick's y as positive downwards; triggers keep their sign.
    return {axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value};
}

}  // namespace

SdlEvents::SdlEvents(bool mouseActsAsTouch) : mouseActsAsTouch(mouseActsAsTouch) {
    // Keeps SDL from sending a finger a second time as a made-up mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, mouseActsAsTouch ? "1" : "0");
}

void SdlEvents::SetWindowSize(Vector2 units, Vector2 pixels) {
    pixelSize = pixels;
    // The lower bound of 1 avoids a division by zero for a window without a size. 2560 pixels over
    // 1280 units give 2 pixels per unit.
    pixelsPerUnit = pixels / glm::max(units, 1.0f);
}

std::optional<InputEvent> SdlEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};

        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        // When the mouse acts as touch, SDL also sends it as finger events, so passing these on
        // would count it twice.
        case SDL_MOUSEWHEEL: return mouseActsAsTouch ? std::nullopt : TranslateMouse(event);

        case SDL_FINGERDOWN: return TranslateFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION: return TranslateFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP: return TranslateFinger(event, TouchPhase::Ended);

        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL knows further buttons beyond the last PadButton, which would fall outside the
            // array in Devices.
            if (event.cbutton.button >= kPadButtonCount) break;
            return PadButtonEvent{static_cast<PadButton>(event.cbutton.button), event.cbutton.state == SDL_PRESSED};
        case SDL_CONTROLLERAXISMOTION: return PadAxisOf(event.caxis);
        // Here `which` is a device index, but on removal it is an instance id. The opened pad is
        // not stored, as SDL can find it again by that id.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        // SDL has centred its sticks and released its buttons by now.
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;

        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) return MouseLeaveEvent{};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            break;
    }
    return std::nullopt;
}

std::optional<InputEvent> SdlEvents::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    if (event.type != SDL_MOUSEMOTION) {
        return MouseButtonEvent{MouseButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN};
    }
    // While the cursor is locked the last position is kept, and only the movement goes on.
    if (!SDL_GetRelativeMouseMode()) {
        // The half aims at the middle of a desktop unit. At 2 pixels per unit and a height of
        // 1440, the top left unit lies 1 pixel in from both edges, at (1, 1439).
        const Vector2 fromTopLeft = (Vector2(event.motion.x, event.motion.y) + 0.5f) * pixelsPerUnit;
        mousePosition = {fromTopLeft.x, pixelSize.y - fromTopLeft.y};
    }
    return MouseMoveEvent{mousePosition, Vector2(event.motion.xrel, -event.motion.yrel)};
}

TouchEvent SdlEvents::TranslateFinger(const SDL_Event& event, TouchPhase phase) const {
    // SDL gives fingers as fractions of the window from its top left: y 0.25 in a height of 1440
    // becomes 0.75 * 1440 = 1080.
    return {event.tfinger.fingerId, phase, Vector2(event.tfinger.x, 1 - event.tfinger.y) * pixelSize};
}

}  // namespace reef
