/*
 * Plays rounds on its own copy of the strips and evaluates them with reusable records, one for
 * each line and one for each scatter symbol. The constructor parses the strips of three modes with
 * their symbol swaps applied, so later changes to strips or swaps are not seen. Spin fills the
 * window, then evaluates the records against it.
 */
#include "game/slots/design/spin_simulator.h"

#include "engine/base/random.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/lines/line.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/reels/reel.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {

SpinSimulator::SpinSimulator(CustomSlot& slot) : slot(slot), window(slot.reelCount(), slot.config.rows, 0) {
    using enum SlotModeManager::Kind;
    for (const auto kind : {Default, FreeSpin, Bonus}) reelMap[static_cast<int>(kind)] = ParseReels(slot.modes[kind]);

    for (Ref<Line> line : slot.lineManager->lines) {
        // Noted before OnGenInit can change it, for the destructor to put back.
        wasLineEnabled.push_back(line->isLineEnabled);
        line->OnGenInit();
        records.emplace_back(slot, line, nullptr);
    }
    for (Ref<Symbol> symbol : slot.symbolManager->symbols) {
        if (symbol->isScatter()) records.emplace_back(slot, nullptr, symbol);
    }
}

SpinSimulator::~SpinSimulator() {
    LineManager& lines = *slot.lineManager;
    lines.allHitHolders.clear();
    lines.OnRefreshLayout();
    // Flags and lines are paired by index, so lines must not be added, removed or reordered while
    // the simulator lives.
    for (std::size_t i = 0; i < wasLineEnabled.size(); ++i) lines.lines[i]->isLineEnabled = wasLineEnabled[i];
}

SpinSimulator::Reels SpinSimulator::ParseReels(const SlotMode& mode) const {
    Reels reels;
    for (Ref<Reel> reel : slot.reels) {
        std::vector<Symbol*>& strip = reels.emplace_back();
        for (Ref<Symbol> cell : reel->symbols) {
            const Ref<Symbol> symbol = Swapped(cell, mode.symbolSwaps);
            strip.push_back(&*(symbol ? symbol : slot.skin->defaultSymbol));
        }
    }
    return reels;
}

const std::vector<const HitInfo*>& SpinSimulator::Spin(SlotModeManager::Kind mode) {
    DrawWindow(reelMap[static_cast<int>(mode)]);
    slot.lineManager->allHitHolders.clear();
    hits.clear();
    for (HitInfo& record : records) {
        if (!record.Evaluate(window)) continue;
        record.payout = record.hitSymbol->GetPayAmount(record.hitChains);
        // Points into `records`, which does not grow after the constructor, so the address stays
        // good.
        hits.push_back(&record);
    }
    return hits;
}

void SpinSimulator::DrawWindow(const Reels& reels) {
    for (int reel = 0; reel < window.reelCount(); ++reel) {
        const std::vector<Symbol*>& strip = reels[reel];
        const int length = static_cast<int>(strip.size());
        // One random stop for each reel, with the rows read on from it and wrapping at the end: a
        // strip of 5 stopped at cell 4 shows cells 4, 0 and 1 in three rows.
        int cell = Random::Range(0, length);
        for (int row = 0; row < window.endRow(); ++row) {
            window.Set(reel, row, *strip[cell]);
            if (++cell == length) cell = 0;
        }
    }
}

}  // namespace reef
