/*
 * Two demonstration screens that hook into the callbacks of the base slot screen, each letting the
 * base class do its work before adding its own change.
 */
#include "game/slots/demo/demo_screens.h"

#include "engine/animation/animator.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {

REGISTER(ReelManipulationDemo, SpriteAnimationDemo)

void ReelManipulationDemo::OnRoundStart() {
    BaseSlotGameUI::OnRoundStart();
    slot->SetManipulation(0, std::vector{0, 1, 2, 1, 0});
}

void SpriteAnimationDemo::OnActivated() {
    BaseSlotGameUI::OnActivated();
    // The result is used without a check, so the machine of this screen must have a symbol "A".
    slot->symbolManager->GetSymbol("A")->matchType = Symbol::MatchType::Scatter;
}

void SpriteAnimationDemo::OnProcessHit(HitInfo& info) {
    BaseSlotGameUI::OnProcessHit(info);
    if (!info.hitSymbol->animator) return;
    for (Ref<SymbolHolder> holder : info.hitHolders) holder->animator->SetTrigger("OnHit");
}

}  // namespace reef
