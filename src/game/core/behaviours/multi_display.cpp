#include "game/core/behaviours/multi_display.h"

#include "engine/input/display.h"

namespace reef {

REGISTER(MultiDisplay)

void MultiDisplay::InitializeMultiDisplay() {
    auto& screen = Service<Display>();
    if (screen.displayCount > 1) screen.ActivateDisplay(1);
    screen.ActivateDisplay(0);
}

void MultiDisplay::Started() {
    if (useMultipleDisplays) InitializeMultiDisplay();
}

}  // namespace reef
