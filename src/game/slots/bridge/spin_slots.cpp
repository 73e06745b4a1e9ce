#include "game/slots/bridge/spin_slots.h"

#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(SpinReward, SpinSlots, SpinSlotsOnDeath)

void SpinReward::Created() {
    if (!applyOnDestroy) ActorEvents::eventActorKilled.AddListener(this, &SpinReward::OnActorKilled);
    playerManager = FindComponent<PlayerManager>();
}

void SpinReward::Destroyed() {
    if (applyOnDestroy) RequestSpins();
}

void SpinReward::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor>) {
    const bool isOwnActor = victim && &victim->gameObject() == &gameObject();
    if (isOwnActor && playerManager && playerManager->playerInfo) RequestSpins();
}

void SpinReward::RequestSpins() const {
    for (int spins = spinsRange.Draw(); spins > 0; --spins) GameEvents::eventSpinSlotReel.Invoke();
}

}  // namespace reef
