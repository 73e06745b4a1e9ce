/*
 * Asks the display service to activate both displays at start, unless useMultipleDisplays is off.
 */
#include "game/core/behaviours/multi_display.h"

#include "engine/input/display.h"

namespace reef {

REGISTER(MultiDisplay)

void MultiDisplay::InitializeMultiDisplay() { Service<Display>().ActivateBoth(); }

void MultiDisplay::Started() {
    if (useMultipleDisplays) InitializeMultiDisplay();
}

}  // namespace reef
