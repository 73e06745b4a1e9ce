#include "game/ui/widgets/casino_game_display.h"

#include "engine/input/display.h"
#include "engine/render/camera.h"

namespace reef {

REGISTER(CasinoGameDisplay)

void CasinoGameDisplay::Started() {
    // Every camera draws to the main display.
    if (GetComponent<Camera>()) Service<Display>().ActivateDisplay(0);
}

}  // namespace reef
