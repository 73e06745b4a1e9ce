#pragma once

#include <optional>

#include "engine/input/input_event.h"

namespace reef {

class GameObject;

namespace playtest {

/// The mouse or, on a phone, the finger of that number.
class Pointer {
public:
    Pointer(int finger, Vector2 position) : finger(finger), position(position) {}

    void Press() const;
    void MoveBy(Vector2 movement);
    void Lift() const;

private:
    void Report(TouchPhase phase, const InputEvent& asMouse) const;

    int finger;
    Vector2 position;
};

/// The middle of a widget, if a press there would land on it or on a part of it.
std::optional<Vector2> ExposedCenter(const GameObject& widget);

}  // namespace playtest
}  // namespace reef
