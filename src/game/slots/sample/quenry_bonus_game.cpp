/*
 * Plays the bonus round between two machines: Activate opens the screen and starts the second
 * machine, whose callbacks queue its single round, pay its hits into the main balance and shut it
 * down. OnDeactivated then hides the screen and ends the step it was given.
 */
#include "game/slots/sample/quenry_bonus_game.h"

#include "game/core/objects/optional_parts.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/sample/quenry.h"
#include "game/slots/symbols/symbol.h"

namespace reef {
namespace {

constexpr int kPrizeFontSize = 150;

}  // namespace

REGISTER(QuenryBonusGame)

void QuenryBonusGame::Created() {
    bonusSlot->callbacks.onNewSymbolAppear.AddListener(this, &QuenryBonusGame::OnNewSymbolAppear);
}

void QuenryBonusGame::Activate(std::shared_ptr<SlotEvent> step) {
    ShowBanner(quenry->assets.tweens.tsBonus);
    PlaySound(quenry->assets.audioBonus);
    slotEvent = std::move(step);
    gameObject().SetActive(true);
    bonusSlot->Activate();
}

void QuenryBonusGame::OnActivated() {
    bonusSlot->AddEvent([machine = bonusSlot] { machine->StartRound(); });
}

void QuenryBonusGame::OnNewSymbolAppear() { PlaySound(quenry->assets.audioSpinBonus); }

void QuenryBonusGame::OnProcessHit(HitInfo& info) {
    ShowBanner(quenry->assets.tweens.tsWinSpecial, info.hitSymbol->name() + "!", kPrizeFontSize);
    GameInfo& main = quenry->slot->gameInfo;
    // A payout of 5 at a main round cost of 20 adds 100.
    main.AddBalance(SaturatingMultiply(info.payout, main.roundCost()));
}

void QuenryBonusGame::OnRoundComplete() { bonusSlot->Deactivate(false); }

void QuenryBonusGame::OnDeactivated() {
    gameObject().SetActive(false);
    // The field is emptied before the step ends, so a repeated call finds null and cannot end the
    // step twice.
    if (const auto step = std::exchange(slotEvent, nullptr)) step->Deactivate();
}

}  // namespace reef
