#pragma once

#include <memory>
#include <vector>

#include "engine/scene/describe.h"

namespace reef {

class CustomSlot;
class HitInfo;

/// The counters of one machine.
struct GameInfo {
    Ref<CustomSlot> slot;
    int roundsCompleted = 0;
    int freeSpins = 0;
    int bonuses = 0;
    /// The machine's own figure, which may go below 0. The player's credits follow it through `onAddBalance`.
    int balance = 1000;
    int bet = 1;
    /// Every win since the machine was created.
    int roundBalance = 0;
    int roundHits = 0;
    int totalHits = 0;
    /// This round's record of each scatter symbol.
    std::vector<std::shared_ptr<HitInfo>> scatterHitInfos;

    /// What a spin would cost now: the mode's cost per line, times the bet, times the active lines.
    int roundCost() const;

    void AddBalance(int amount, const HitInfo* info = nullptr);
    void AddHit();
    void OnStartRound();
    void OnStartSpin();
    void OnRoundComplete();

    DESCRIBE(GameInfo, FIELDS(roundsCompleted, freeSpins, bonuses, balance, bet, roundBalance, roundHits, totalHits),
             PROPERTIES(roundCost), AT_LEAST(roundsCompleted, 0), AT_LEAST(freeSpins, 0), AT_LEAST(bonuses, 0),
             AT_LEAST(bet, 0), AT_LEAST(roundHits, 0), AT_LEAST(totalHits, 0))
};

}  // namespace reef
