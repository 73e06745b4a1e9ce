/*
 * Polls a named button and turns its press and release into events; the other component fires its
 * event when called.
 */
#include "game/ui/widgets/event_triggers.h"

#include "engine/input/input.h"

namespace reef {

REGISTER(InputAxisEventTrigger, TriggerEvent)

void InputAxisEventTrigger::Update() {
    const ButtonState button = Service<Input>().button(InputButtonAxis);
    // At most one event goes out a frame, and an enabled press comes first.
    if (buttonDown && button.wentDown()) {
        onButtonDown.Invoke();
    } else if (buttonUp && button.wentUp()) {
        onButtonUp.Invoke();
    }
}

}  // namespace reef
