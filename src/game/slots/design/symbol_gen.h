#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/slots/symbols/symbol_map.h"

namespace reef {

class CustomSlot;
class SymbolGenLog;
struct SlotMode;

/// The designer's tool of a machine: draws new strips, and simulates spins to report what they pay.
struct SymbolGen {
    enum class SortMode { None, Profit, Hits, Count };

    struct Setting {
        std::int64_t spinsPerTry = 10000;
        /// The order of the report's table of symbols, which `None` leaves out.
        SortMode sortMode = SortMode::None;
        bool showSymbolCounts = true;
        bool confirmGeneration = true;

        DESCRIBE(Setting, FIELDS(spinsPerTry, sortMode, showSymbolCounts, confirmGeneration), AT_LEAST(spinsPerTry, 0))
    };

    Ref<CustomSlot> slot;
    Setting setting;
    /// Of the last simulation.
    std::shared_ptr<SymbolGenLog> log;

    /// Gives the machine new strips.
    void Generate() const;
    /// Each strip begins with the symbols' guaranteed counts; the rest is drawn by weight.
    SymbolMap MakeNewReels() const;
    void ApplyLoadout(const SymbolMap& reels) const;

    /// Plays `spinsPerTry` spins on every line at a bet of 1, with nothing shown; not for a machine in play.
    /// A `Custom` hit is worth a round on `bonusSlot`, when there is one. `onProgress` hears the fraction done.
    void Simulate(Ref<CustomSlot> bonusSlot = nullptr, const std::function<void(double)>& onProgress = {});

    int CostPerSpin(const SlotMode& mode) const;
    /// What a spin in that mode saves against a normal one.
    int NewCostPerSpin(const SlotMode& mode) const;

    DESCRIBE(SymbolGen, FIELDS(slot, setting))
};

}  // namespace reef
