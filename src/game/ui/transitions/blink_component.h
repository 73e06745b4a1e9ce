#pragma once

#include "engine/scene/component.h"

namespace reef {

class Canvas;

/// Switches another component on and off for as long as its canvas shows.
class BlinkComponent : public Component {
public:
    /// Unless set, the nearest on its object or above.
    Ref<Canvas> parentCanvas;
    Ref<Component> target;
    float onTime = 1;
    float offTime = 0.5f;
    /// Clearing it ends the blinking. After the start, only `Enable` begins it.
    bool doBlink = false;

    // NOLINTBEGIN(bugprone-virtual-near-miss): operations for scene data, not the hooks of nearly the same names.
    /// Leaves a blinking that is under way as it is.
    void Enable();
    void Disable();
    // NOLINTEND(bugprone-virtual-near-miss)

    DESCRIBE(BlinkComponent, FIELDS(parentCanvas, target, onTime, offTime, doBlink), AT_LEAST(onTime, 0),
             AT_LEAST(offTime, 0), OPERATIONS(Enable, Disable))

private:
    void Created() override;
    void Started() override { StartBlinking(); }

    void StartBlinking();
    Routine Blink();

    Task blinking;
};

}  // namespace reef
