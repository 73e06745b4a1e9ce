/*
 * Looks up the components it works with at creation, then on request waits a frame and rewrites
 * the sign-in hints or the slots round info.
 */
#include "game/core/localization/language_selector_actions.h"

#include "game/core/localization/localization_manager.h"
#include "game/core/player_data/account_screens.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/state/game_manager.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {

REGISTER(LanguageSelectorActions)

void LanguageSelectorActions::Created() {
    playerManager = FindComponent<PlayerManager>();
    if (playerManager) userManager = playerManager->GetComponent<AccountScreens>();
    gameManager = FindComponent<GameManager>();
}

Routine LanguageSelectorActions::RefreshHints() {
    co_await NextFrame();
    // The terms are looked up after the wait, not before it, so they come in the language that is
    // current by then.
    userManager->ShowLoginStatus(Localized("hint_loginMessage"));
    userManager->ShowRegisterStatus(Localized("hint_registerMessage"));
    userManager->ShowPasswordHint(Localized("hint_passwordNormal"));
}

Routine LanguageSelectorActions::RefreshSlots() {
    co_await NextFrame();
    // Either may be absent, and then there is no round info to refresh.
    if (gameManager && gameManager->slotsGame) gameManager->slotsGame->RefreshRoundInfo();
}

}  // namespace reef
