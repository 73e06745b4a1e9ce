/*
 * Feeds the player's credits to the labels in each update and compares them with the value kept
 * from the last gain. A gain moves that value up to date and spawns a pop-up with the difference
 * under the message machine's canvas, along with a sound.
 */
#include "game/ui/messages/credits_monitor.h"

#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/account_screens.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/state/game_manager.h"
#include "game/ui/messages/osm_machine.h"

namespace reef {

REGISTER(CreditsMonitor)

void CreditsMonitor::UpdateDisplay(int value) {
    // Without a label this also skips the gain, and lastValue stays as it was.
    if (!text && !richText) return;
    for (const Ref<Text> label : {text, richText}) {
        if (label) label->text = FormatNumber(value, "N0");
    }
    // Widened before subtracting, as the difference of two ints can overflow. lastValue moves on
    // even if ShowGain() finds no prefab or machine.
    if (IsGain(value)) ShowGain(std::int64_t{value} - std::exchange(lastValue, value));
}

void CreditsMonitor::Created() {
    if (!text) text = GetComponent<Text>();
    playerManager = FindComponent<PlayerManager>();
    if (playerManager) userManager = playerManager->GetComponent<AccountScreens>();
    gameManager = FindComponent<GameManager>();
    osmMachine = FindComponent<OSMMachine>();
}

void CreditsMonitor::Update() {
    if (playerManager) UpdateDisplay(playerManager->currentCredits());
}

bool CreditsMonitor::IsGain(int value) const {
    if (value == lastValue || !gameManager) return false;
    const GameState state = gameManager->currentGameState();
    // In a running round with lastValue at 500, spending down to 300 and earning up to 450 is no
    // gain, while reaching 520 pops up +20.
    return state == GameState::PAUSED || (state == GameState::RUNNING && lastValue >= 1 && lastValue < value);
}

void CreditsMonitor::ShowGain(std::int64_t gain) const {
    if (!osmMachine || !gainsFlyTextPrefab) return;
    const auto popUp = Instantiate(gainsFlyTextPrefab, {.parent = osmMachine->targetCanvas->transform()});
    popUp->GetComponent<Text>()->text = Format("+{0:N0}", gain);
    PlaySound(audioSource);
}

}  // namespace reef
