#pragma once

#include <array>
#include <vector>

#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/symbol_window.h"
#include "game/slots/machine/custom_slot.h"

namespace reef {

/// Spins a machine's strips with nothing shown, and finds the hits as play does. It borrows the machine's lines,
/// all switched on, for as long as it lives.
class SpinSimulator {
public:
    explicit SpinSimulator(CustomSlot& slot);
    ~SpinSimulator();
    SpinSimulator(const SpinSimulator&) = delete;
    SpinSimulator& operator=(const SpinSimulator&) = delete;

    /// Stops every reel of that mode at random. The hits, with their `payout`, are good until the next spin.
    const std::vector<const HitInfo*>& Spin(SlotModeManager::Kind mode);

private:
    using Reels = std::vector<std::vector<Symbol*>>;

    Reels ParseReels(const SlotMode& mode) const;
    void DrawWindow(const Reels& reels);

    CustomSlot& slot;
    std::vector<bool> wasLineEnabled;
    /// The strips of each kind of mode.
    std::array<Reels, 3> reelMap;
    SymbolWindow window;
    std::vector<HitInfo> records;
    std::vector<const HitInfo*> hits;
};

}  // namespace reef
