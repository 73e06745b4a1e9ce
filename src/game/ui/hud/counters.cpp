/*
 * Writes the credits and the round number to labels. The labels and managers are looked up once,
 * at creation, and a value whose label or manager was not found is not written. Credits are polled
 * by a repeating call, the round in each update.
 */
#include "game/ui/hud/counters.h"

#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/state/game_manager.h"

namespace reef {

REGISTER(PlayerCurrencyDisplay, RoundWatcher, DisplayTimePlayed)

void PlayerCurrencyDisplay::UpdatePlayerCurrency() {
    if (currencyField && playerManager) currencyField->text = FormatNumber(playerManager->currentCredits(), "N0");
}

void PlayerCurrencyDisplay::Created() {
    if (!currencyField) currencyField = GetComponent<Text>();
    playerManager = FindComponent<PlayerManager>();
}

void PlayerCurrencyDisplay::Enabled() {
    UpdatePlayerCurrency();
    // Disabled() cancels these calls, so enabling again does not stack a second series on the
    // first.
    CallRepeatedly(refreshTime, refreshTime, &PlayerCurrencyDisplay::UpdatePlayerCurrency);
}

void RoundWatcher::Created() {
    roundValue = GetComponent<Text>();
    gameManager = FindComponent<GameManager>();
}

void RoundWatcher::Update() {
    if (roundValue && gameManager) roundValue->text = FormatNumber(gameManager->currentRound(), "N0");
}

void DisplayTimePlayed::Created() {
    if (!timePlayedValue) timePlayedValue = GetComponent<Text>();
}

}  // namespace reef
