/*
 * Carries the bet between the player's record and the controls. When the dialog is enabled, the
 * stored indexes are put on the toggles and the dropdown. A watcher then keeps the button usable
 * only while a toggle is on, and a click passes the toggle group through that watcher to the
 * player manager.
 */
#include "game/slots/betting/betting_dialog.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(BettingDialog, BetWatcher, BettingPlayButton)

void BettingDialog::Created() { playerManager = FindComponent<PlayerManager>(); }

void BettingDialog::Enabled() {
    if (!playerManager) return;
    const PlayerInfo& player = *playerManager->playerInfo;
    SelectBet(player.betAmountIndex);
    if (paylinesDropdown) paylinesDropdown->SetValue(player.payLinesIndex);
}

void BettingDialog::SelectBet(int index) {
    // The stored index is a place in this list, so reordering the toggles changes which bet it
    // selects.
    const std::vector<Ref<Toggle>> toggles = betsToggleGroup->GetComponentsInChildren<Toggle>();
    // With four toggles `last` is 3, so a stored 7 selects the fourth and -2 the first. With none
    // it is -1, and the loop does not run.
    const int last = static_cast<int>(toggles.size()) - 1;
    // The toggles wake after the dialog, so their group may not know them yet.
    for (int i = 0; i <= last; ++i) toggles[i]->isOn = i == Clamp(index, 0, last);
}

void BetWatcher::Created() { playerManager = FindComponent<PlayerManager>(); }

void BetWatcher::Started() { button = GetComponent<Button>(); }

void BetWatcher::Update() { button->interactable = betsToggleGroup->AnyTogglesOn(); }

void BetWatcher::SetCasinoBet(Ref<ToggleGroup> group) { playerManager->CacheBet(group); }

void BettingPlayButton::Started() {
    GetComponent<Button>()->onClick.AddListener(this, &BettingPlayButton::OnButtonDown);
}

void BettingPlayButton::OnButtonDown() {
    PlaySound(GetComponent<AudioSource>());
    // The watcher must be on the same object as the button. Its method is virtual, so a derived
    // watcher can change what a click does.
    GetComponent<BetWatcher>()->SetCasinoBet(betToggleGroup);
}

}  // namespace reef
