/*
 * Joins the player's parts, passing credit reads, writes and saves on to `PlayerInfo` and copying
 * the credits onto the character each frame. It also holds the betting dialog's choices:
 * `CacheBet` stores them as positions, and `ApplySlotsBet` later turns them into a bet and a set
 * of lines on the machine. The player's actor arrives by event, so code that runs earlier has to
 * allow for its absence.
 */
#include "game/core/player_data/player_manager.h"

#include <algorithm>
#include <limits>

#include "engine/scene/data_check.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/inventory/player_inventory.h"
#include "game/core/player_data/account_screens.h"
#include "game/core/player_data/player_info.h"
#include "game/core/state/game_manager.h"
#include "game/player/shark/player_controller.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {

REGISTER(PlayerManager)

void PlayerManager::CheckData(const DataCheck& check) const {
    // Credits are never below 0.
    check.ExpectBetween(*this, "startingMoney", startingMoney, 0, std::numeric_limits<int>::max());
}

void PlayerManager::Created() {
    if (dontDestroyOnLoad) gameObject().KeepAcrossScenes();
    userManager = GetComponent<AccountScreens>();
    gameManager = FindComponent<GameManager>();
    ActorEvents::eventRegisterPlayer.AddListener(this, &PlayerManager::OnRegisterPlayer);
    GameEvents::eventGameOver.AddListener(this, &PlayerManager::OnGameOver);
}

int PlayerManager::currentCredits() const { return playerInfo->credits; }
void PlayerManager::SetCurrentCredits(int value) { playerInfo->credits = std::max(value, 0); }

void PlayerManager::CashOut() {
    // `Update` calls this each frame, possibly before the player is registered or the character
    // loaded, hence the checks.
    if (playerInfo && actor && actor->character) actor->character->premiumCurrency = playerInfo->credits;
}

void PlayerManager::SavePlayerCharacter() { playerInfo->SavePlayerData(); }
void PlayerManager::SavePlayerCredits() { playerInfo->SavePlayerCredits(); }

void PlayerManager::ResetPlayerGameData() {
    playerInfo->OnStartNewGame();
    if (actor && actor->character) actor->character->score = 0;
    if (gameManager && gameManager->slotsGame) gameManager->slotsGame->slot->gameInfo.roundsCompleted = 0;
}

void PlayerManager::OnGameOver() {
    if (userManager) userManager->LeaderboardsPost();
    SavePlayerCharacter();
}

Routine PlayerManager::EnablePlayerAfter(float delay, bool enable) {
    co_await Seconds(delay);
    // The controller is looked up after the wait, so one that was set in the meantime is the one
    // switched.
    playerController->SetEnabled(enable);
}

void PlayerManager::CacheBet(Ref<ToggleGroup> group) {
    // The nearest dropdown, since the menu that the dialog stands in has others.
    for (Ref<Transform> scope = group->transform(); scope; scope = scope->parent()) {
        if (const auto dropdown = scope->GetComponentInChildren<Dropdown>()) return CacheSlotsBet(*group, *dropdown);
    }
    // Reached only when no scope up to the root holds a dropdown; the choice then counts as a
    // poker bet.
    pokerBet = ActiveToggle(*group);
}

void PlayerManager::CacheSlotsBet(const ToggleGroup& group, const Dropdown& dropdown) {
    slotBetIndex = ActiveToggle(group);
    paylinesIndex = dropdown.value;
}

int PlayerManager::ActiveToggle(const ToggleGroup& group) {
    const auto toggles = group.GetComponentsInChildren<Toggle>();
    const auto active = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->isOn; });
    // Counts from 0: if the third toggle is the first one on, the result is 2.
    return active == toggles.end() ? -1 : static_cast<int>(active - toggles.begin());
}

void PlayerManager::ApplySlotsBet(CustomSlot& slot, const std::vector<int>& betList) {
    // Without this, the -1 of an untouched dialog would turn into a huge unsigned index below and
    // pick the last bet instead of the first.
    slotBetIndex = std::max(slotBetIndex, 0);
    // An index past the end takes the last bet: 7 in a list of five gives entry 4. An empty list
    // leaves the machine's bet as it is.
    if (!betList.empty()) slot.SetBet(betList[std::min<std::size_t>(slotBetIndex, betList.size() - 1)]);
    if (slot.baseSlotGameUI) slot.baseSlotGameUI->RefreshBet();

    LineManager& lines = *slot.lineManager;
    lines.DisableAllLines();
    for (int line = 0; line <= paylinesIndex && line < lines.lineCount(); ++line)
        lines.SwitchLine(line, true, true, true);
}

}  // namespace reef
