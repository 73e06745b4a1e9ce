/*
 * Keeps a machine's balance, bet, free games and hit counts. StartSpin charges through
 * OnStartSpin, ProcessHit adds the pay, and OnRoundComplete uses up a free spin or bonus.
 */
#include "game/slots/machine/game_info.h"

#include "game/core/events/game_events.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {
namespace {

constexpr int kScorePerCredit = 10;

}  // namespace

REGISTER(GameInfo)

int GameInfo::roundCost() const {
    // At 2 per line, bet 3 and 5 active lines, a spin costs 30.
    const int costPerLine = SaturatingMultiply(slot->currentMode().costPerLine, bet);
    return SaturatingMultiply(costPerLine, slot->lineManager->currentIndex);
}

void GameInfo::AddBalance(int amount, const HitInfo* info) {
    balance = SaturatingAdd(balance, amount);
    slot->callbacks.onAddBalance.Invoke({amount, info});
    // Charges end here, so earnings and score count wins alone.
    if (amount <= 0) return;

    roundBalance = SaturatingAdd(roundBalance, amount);
    GameEvents::eventIncreaseSlotEarnings.Invoke(amount);
    GameEvents::eventPlayerScoreIncrease.Invoke(SaturatingMultiply(amount, kScorePerCredit));
}

void GameInfo::AddHit() {
    ++roundHits;
    ++totalHits;
}

void GameInfo::OnStartRound() {
    slot->lineManager->allHitHolders.clear();
    scatterHitInfos.clear();
    for (Ref<Symbol> symbol : slot->symbolManager->symbols) {
        // Scatter records have no line, hence the null.
        if (symbol->isScatter()) scatterHitInfos.push_back(std::make_shared<HitInfo>(*slot, nullptr, symbol));
    }
}

void GameInfo::OnStartSpin() {
    roundHits = 0;
    AddBalance(-roundCost());
}

void GameInfo::OnRoundComplete() {
    ++roundsCompleted;
    // The mode is still that of the finished round, because StartRound switches it later.
    if (slot->modes.isBonus()) slot->AddBonus(-1);
    if (slot->modes.isFreeSpin()) slot->AddFreeSpin(-1);
}

}  // namespace reef
