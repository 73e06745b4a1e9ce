/*
 * Sends one stored hit through the damage event at every tick while enabled.
 */
#include "game/actors/damage/health_drain.h"

#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(HealthDrain)

void HealthDrain::Enabled() {
    IStatTick::Enabled();
    damageInfo.sourceActor = nullptr;
    damageInfo.type = DamageInfo::DamageType::Crushing;
    StartTicking();
}

void HealthDrain::Tick() {
    // A negative `tickAmount` drains as well. The target is the actor's own handler unless one was
    // already set.
    damageInfo.damage = std::abs(tickAmount);
    if (!damageInfo.targetHandler && actor) damageInfo.targetHandler = actor->damageHandler;
    if (damageInfo.targetHandler) ActorEvents::eventDamageDealt.Invoke(damageInfo);
}

}  // namespace reef
