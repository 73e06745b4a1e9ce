/*
 * Builds random strips for a machine and, separately, plays many spins on it to fill a log.
 * Generate applies a new symbol map, refreshes the layout and then stores the machine's map as the
 * clean one of its modes. In Simulate, GameInfo decides the mode of each spin, SpinSimulator finds
 * the hits, and each hit becomes credits or further spins before it is logged. The report is
 * written once, after the last spin.
 */
#include "game/slots/design/symbol_gen.h"

#include <optional>

#include "game/slots/design/spin_simulator.h"
#include "game/slots/design/symbol_log.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/reels/reel.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {
namespace {

constexpr std::int64_t kSpinsBetweenReports = 1 << 16;

using ModeKind = SlotModeManager::Kind;

/// The books of one simulation.
class Simulation {
public:
    // Holds the log by reference, so `gen.log` must be set before this is built and not replaced
    // while it lives.
    Simulation(const SymbolGen& gen, Ref<CustomSlot> bonusSlot) : gen(gen), log(*gen.log), machine(*gen.slot) {
        if (bonusSlot) bonusMachine.emplace(*bonusSlot);
    }

    void Spin() {
        const ModeKind mode = SlotModeManager::KindDue(gameInfo);
        if (mode == ModeKind::Bonus) --gameInfo.bonuses;
        // Used up before the hits are handled: with 3 free spins left, one that wins 10 more
        // leaves 12.
        if (mode == ModeKind::FreeSpin) --gameInfo.freeSpins;
        const int cost = gen.CostPerSpin(gen.slot->modes[mode]);
        ++log.spins;
        log.totalCost += cost;
        for (const HitInfo* hit : machine.Spin(mode)) log.LogHit(*hit, ProcessHit(*hit, cost));
    }

private:
    /// Returns the credits that the hit brings.
    std::int64_t ProcessHit(const HitInfo& hit, int roundCost) {
        switch (hit.hitSymbol->payType) {
            case Symbol::PayType::Normal: return hit.payout;
            case Symbol::PayType::Custom: return PlayBonusGame(roundCost);
            // The payout counts spins here, not credits, so the hit itself is logged with 0
            // credits.
            case Symbol::PayType::FreesSpin: gameInfo.freeSpins = SaturatingAdd(gameInfo.freeSpins, hit.payout); break;
            case Symbol::PayType::Bonus: gameInfo.bonuses = SaturatingAdd(gameInfo.bonuses, hit.payout); break;
        }
        return 0;
    }

    std::int64_t PlayBonusGame(std::int64_t roundCost) {
        if (!bonusMachine) return 0;
        std::int64_t credits = 0;
        // Payouts are multiples of the cost of the round that opened the game: 2 and 5 at a cost
        // of 20 bring 140.
        for (const HitInfo* hit : bonusMachine->Spin(ModeKind::Default)) credits += hit->payout * roundCost;
        ++log.bonusGames;
        log.bonusGameIncome += credits;
        return credits;
    }

    const SymbolGen& gen;
    SymbolGenLog& log;
    GameInfo gameInfo;
    SpinSimulator machine;
    std::optional<SpinSimulator> bonusMachine;
};

}  // namespace

REGISTER(SymbolGen, SymbolGen::Setting)

void SymbolGen::Generate() const {
    slot->Validate();
    ApplyLoadout(MakeNewReels());
    slot->layout.Refresh(true);
    slot->modes.cleanMap = slot->symbolManager->GetSymbolMap();
}

SymbolMap SymbolGen::MakeNewReels() const {
    const SlotConfig::ReelConfig& shape = slot->config.reel;
    Strip guaranteed;
    for (Ref<Symbol> symbol : slot->symbolManager->symbols) {
        // The room shrinks with each symbol, so the guaranteed counts cannot overfill a strip:
        // with 10 cells and minimums of 6, 3 and 4, the third symbol gets 1.
        const int room = shape.symbolsPerReel - static_cast<int>(guaranteed.size());
        guaranteed.insert(guaranteed.end(), Clamp(symbol->minCountPerReel, 0, room), symbol);
    }

    SymbolMap map{std::vector(shape.reelLength, guaranteed)};
    for (Strip& strip : map.symbols) {
        while (std::ssize(strip) < shape.symbolsPerReel) strip.push_back(slot->symbolManager->GetRandomSymbol(false));
    }
    return map;
}

void SymbolGen::ApplyLoadout(const SymbolMap& reels) const { slot->symbolManager->ApplySymbolMap(&reels); }

void SymbolGen::Simulate(Ref<CustomSlot> bonusSlot, const std::function<void(double)>& onProgress) {
    slot->Validate();
    if (bonusSlot) bonusSlot->Validate();
    // A new log for each run, so whoever still shares the former one keeps its report.
    log = std::make_shared<SymbolGenLog>(*slot);

    Simulation simulation(*this, bonusSlot);
    for (std::int64_t spin = 0; spin < setting.spinsPerTry; ++spin) {
        // Reports come before the spin, so they start at 0 and never reach 1: 100000 spins report
        // 0 and 0.65536.
        if (onProgress && spin % kSpinsBetweenReports == 0) {
            onProgress(static_cast<double>(spin) / static_cast<double>(setting.spinsPerTry));
        }
        simulation.Spin();
    }
    log->ProcessResult(*this);
}

int SymbolGen::CostPerSpin(const SlotMode& mode) const {
    return SaturatingMultiply(mode.costPerLine, slot->lineManager->lineCount());
}

int SymbolGen::NewCostPerSpin(const SlotMode& mode) const {
    return CostPerSpin(slot->modes.defaultMode) - CostPerSpin(mode);
}

}  // namespace reef
