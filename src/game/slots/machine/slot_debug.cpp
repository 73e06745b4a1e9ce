/*
 * Turns function keys into actions on a running machine, so that effects and modes can be seen
 * without waiting for a lucky spin. OnUpdate polls the keys only while `useDebugKeys` is on. Hits
 * and lines go through the slot's event queue, while extra rounds change its counters and then its
 * mode.
 */
#include "game/slots/machine/slot_debug.h"

#include <array>

#include "engine/input/input.h"
#include "game/player/input/input_controller.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/symbol_holder.h"

namespace reef {
namespace {

constexpr std::array kChainKeys{Key::F1, Key::F2, Key::F3, Key::F4, Key::F5};
constexpr int kRoundsGiven = 3;

}  // namespace

REGISTER(SlotDebug)

void SlotDebug::OnUpdate() const {
    if (!useDebugKeys) return;
    for (int i = 0; i < std::ssize(kChainKeys); ++i) {
        // Index 0 is F1 and asks for a chain of 1; F5 asks for 5.
        if (InputController::GetKeyDown(kChainKeys[i])) DebugHitEffect(i + 1);
    }
    if (InputController::GetKeyDown(Key::F6)) slot->AddEvent(slot->effects.IlluminateLines(2, 10));
    if (InputController::GetKeyDown(Key::F11)) {
        slot->AddFreeSpin(kRoundsGiven);
        // The rounds are added before the switch, as SlotModeManager::KindDue picks a mode by the
        // counters.
        slot->SwitchMode();
    }
    if (InputController::GetKeyDown(Key::F12)) {
        slot->AddBonus(kRoundsGiven);
        slot->SwitchMode();
    }
}

void SlotDebug::DebugHitEffect(int chain) const {
    const std::vector<Ref<SymbolHolder>> holders = slot->GetVisibleHolders();
    // The hit is made up from the first visible holder's symbol and has no real line behind it;
    // at() throws if no holder is visible.
    HitInfo hit(*slot, nullptr, holders.at(0)->symbol());
    hit.hitChains = chain;
    const auto* effect = slot->effects.GetHitEffect(hit);
    if (!effect) return;

    const Sequence sequence = MakeSequence(slot.Get());
    // The clamp keeps the count within the reels: a chain of 5 on a machine with three reels plays
    // on three holders.
    for (int i = 0; i < Clamp(chain, 1, slot->reelCount()); ++i) sequence.Join(effect->Play(*holders[i], i));
    slot->AddEvent(sequence);
}

}  // namespace reef
