#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

/// Passes the press and the release of a named button on to scene data.
class InputAxisEventTrigger : public Component {
public:
    std::string InputButtonAxis = "Fire1";
    bool buttonDown = true;
    bool buttonUp = true;
    Event<> onButtonDown;
    Event<> onButtonUp;

    DESCRIBE(InputAxisEventTrigger, FIELDS(InputButtonAxis, buttonDown, buttonUp, onButtonDown, onButtonUp))

private:
    void Update() override;
};

/// A list of listeners that a message or an animation can set off.
class TriggerEvent : public Component {
public:
    Event<> onTrigger;

    void EventTrigger() { onTrigger.Invoke(); }

    DESCRIBE(TriggerEvent, FIELDS(onTrigger), OPERATIONS(EventTrigger))
};

}  // namespace reef
