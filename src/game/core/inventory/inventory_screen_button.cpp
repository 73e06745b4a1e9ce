/*
 * Looks up the screen manager once, at creation; a click raises the show-inventory event only
 * while that reference is set.
 */
#include "game/core/inventory/inventory_screen_button.h"

#include "game/core/events/game_events.h"
#include "game/core/screens/ui_manager.h"

namespace reef {

REGISTER(InventoryScreenButton)

void InventoryScreenButton::Created() { uiManager = FindComponent<UIManager>(); }

void InventoryScreenButton::OnClick() {
    if (uiManager) GameEvents::eventShowInventoryCanvas.Invoke();
}

}  // namespace reef
