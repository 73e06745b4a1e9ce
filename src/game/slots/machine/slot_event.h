#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace reef {

/// A step in a machine's queue. It holds the machine until somebody deactivates it.
class SlotEvent : public std::enable_shared_from_this<SlotEvent> {
public:
    bool isDeactivated = false;
    std::function<void(SlotEvent&)> onActivate;
    std::function<void()> onDeactivate;

    explicit SlotEvent(std::function<void(SlotEvent&)> onActivate = {}) : onActivate(std::move(onActivate)) {}
    virtual ~SlotEvent() = default;

    virtual void Activate();
    virtual void Deactivate();
    virtual void Update() {}
};

/// A step that holds a tween or a sequence back until its turn, and ends with it.
class EventTweenSequence : public SlotEvent {
public:
    Tween sequence;

    explicit EventTweenSequence(const Tween& sequence) : sequence(sequence.Pause()) {}

    void Activate() override;
    void Update() override;
};

}  // namespace reef
