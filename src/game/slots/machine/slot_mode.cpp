/*
 * Decides which mode is due and swaps the strips when it changes. Initialize must run before the
 * first switch, because each switch builds on the symbol map that it keeps.
 */
#include "game/slots/machine/slot_mode.h"

#include "game/slots/machine/custom_slot.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {

REGISTER(SlotMode, SlotModeManager)

SlotModeManager::Kind SlotModeManager::KindDue(const GameInfo& counters) {
    if (counters.bonuses > 0) return Kind::Bonus;
    return counters.freeSpins > 0 ? Kind::FreeSpin : Kind::Default;
}

const SlotMode& SlotModeManager::operator[](Kind kind) const {
    if (kind == Kind::Bonus) return bonusMode;
    return kind == Kind::FreeSpin ? freeSpinMode : defaultMode;
}

void SlotModeManager::Initialize() {
    cleanMap = slot->symbolManager->GetSymbolMap();
    currentKind = Kind::Default;
}

void SlotModeManager::SwitchMode(Kind kind) {
    if (kind == currentKind) return;
    // The swaps start from the clean map and not from the present strips, so those of the mode
    // being left do not pile up.
    slot->symbolManager->ApplySymbolMap(&cleanMap, (*this)[kind].symbolSwaps);
    // Taken before `currentKind` changes, so listeners receive the mode that was left and can read
    // the new one from the manager.
    const SlotModeInfo change{&current()};
    currentKind = kind;
    slot->callbacks.onSlotModeChange.Invoke(change);
}

}  // namespace reef
