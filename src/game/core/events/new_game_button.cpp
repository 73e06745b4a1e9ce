/*
 * On a click, hides the main menu if one is found and then raises the start-new-game event; the
 * click is wired up at creation only when `autoRegisterClick` is set.
 */
#include "game/core/events/new_game_button.h"

#include "engine/widgets/button.h"
#include "game/core/events/game_events.h"
#include "game/core/screens/main_menu.h"

namespace reef {

REGISTER(NewGameButton)

void NewGameButton::Created() {
    if (autoRegisterClick) GetComponent<Button>()->onClick.AddListener(this, &NewGameButton::OnClick);
}

void NewGameButton::OnClick() {
    if (const auto menu = FindComponent<MainMenu>()) menu->HideMainMenu();
    GameEvents::eventStartNewGame.Invoke();
}

}  // namespace reef
