/*
 * Gives queue steps their life cycle: activation fires a callback or also starts a paused tween,
 * and a tween step deactivates itself at the first update that finds its tween inactive.
 */
#include "game/slots/machine/slot_event.h"

namespace reef {

void SlotEvent::Activate() {
    if (onActivate) onActivate(*this);
}

void SlotEvent::Deactivate() {
    isDeactivated = true;
    if (onDeactivate) onDeactivate();
}

void EventTweenSequence::Activate() {
    SlotEvent::Activate();
    sequence.Play();
}

void EventTweenSequence::Update() {
    if (!sequence.isActive()) Deactivate();
}

}  // namespace reef
