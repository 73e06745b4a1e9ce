#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace reef {

/// Turns SDL's events into those of `Input`, and opens the game pads that are plugged in.
class SdlEvents {
public:
    explicit SdlEvents(bool mouseActsAsTouch);

    /// On a dense display there are more pixels than desktop units.
    void SetWindowSize(Vector2 units, Vector2 pixels);
    /// Nothing for an event that is not the player's input.
    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    std::optional<InputEvent> TranslateMouse(const SDL_Event& event);
    TouchEvent TranslateFinger(const SDL_Event& event, TouchPhase phase) const;

    bool mouseActsAsTouch;
    Vector2 pixelSize{1};
    Vector2 pixelsPerUnit{1};
    Vector2 mousePosition;
};

}  // namespace reef
