/*
 * Runs the shark's energy and health: hunger and exertion take from them, kills and rest give
 * back. Stat_Energy works continuously, Stat_Health does its harm at intervals, and EnergyDrain
 * and EnergyRecharge switch their ticking by the two action buttons. Meals arrive through the
 * event for a killed actor.
 */
#include "game/player/shark/vitals.h"

#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/player/input/input_controller.h"

namespace reef {
namespace {

bool IsExerting() { return InputController::button0() || InputController::button1(); }

}  // namespace

REGISTER(Stat_Energy, Stat_Health, HealthFeed, EnergyTick, EnergyDrain, EnergyRecharge, StatMeterHealth)

void Stat_Energy::Created() {
    actor = GetComponent<TarvoActor>();
    ActorEvents::eventActorKilled.AddListener(this, &Stat_Energy::OnActorKilled);
}

void Stat_Energy::Update() {
    // Scaled by the frame's time, so both values are amounts per second.
    actor->character->ApplyEnergy((isCharging ? rechargeValue : -drainValue) * Clock::deltaTime());
}

void Stat_Energy::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer) {
    if (victim == actor) {
        // Stops the drain at death, as Update no longer runs.
        SetEnabled(false);
    } else if (killer == actor) {
        actor->character->ApplyEnergy(victim->character->maxHealth * feedReturnValue);
    }
}

void Stat_Health::Created() { ActorEvents::eventActorKilled.AddListener(this, &Stat_Health::OnActorKilled); }

void Stat_Health::Started() {
    actor = GetComponent<TarvoActor>();
    // The shark is both source and target, which makes it its own killer when it starves.
    damageInfo = {
        .type = DamageInfo::DamageType::Crushing, .sourceActor = actor, .targetHandler = actor->damageHandler};
    tickAmount *= mobileMultiplier;
}

void Stat_Health::Update() {
    tickTimer += Clock::deltaTime();
    passedStartup = passedStartup || tickTimer >= startDelay;
    // One timer serves the delay and the ticks. If startDelay is longer than tickTime, the first
    // harm comes as soon as the delay ends, and later ones each time tickTime is exceeded.
    if (!passedStartup || tickTimer <= tickTime) return;

    tickTimer = 0;
    damageInfo.damage = tickAmount;
    ActorEvents::eventDamageDealtHard.Invoke(damageInfo);
}

void Stat_Health::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer) {
    // A shark that starves is its own killer, and no meal.
    if (!actor || killer != actor || victim == actor) return;
    actor->character->ApplyHealth(victim->character->maxHealth * feedReturnValue);
}

void HealthFeed::Created() {
    actor = GetComponent<TarvoActor>();
    ActorEvents::eventActorKilled.AddListener(this, &HealthFeed::OnActorKilled);
}

void HealthFeed::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) {
    // Whoever made the kill, the meal counts, unless the victim is a player's character.
    if (!victim->isPlayerCharacter) actor->character->ApplyHealth(victim->character->maxHealth * foodHealthMultiplier);
}

EnergyTick::EnergyTick() {
    startDelay = 3;
    tickTime = 0.335f;
}

void EnergyTick::Activate() {
    isActive = true;
    StartTicking();
}

void EnergyTick::Deactivate() {
    isActive = false;
    StopTicking();
}

void EnergyDrain::Update() {
    if (InputController::button0Down() || (InputController::button1Down() && !isActive)) {
        // Letting go of one button while the other is held keeps the drain going, since IsExerting
        // looks at both.
        Activate();
    } else if (isActive && !IsExerting()) {
        Deactivate();
    }
}

void EnergyDrain::Tick() { actor->character->ApplyEnergy(-tickAmount); }

void EnergyRecharge::Created() {
    // This override replaces the base's Created, so the base's own setup has to be called.
    EnergyTick::Created();
    ActorEvents::eventActorKilled.AddListener(this, &EnergyRecharge::OnActorKilled);
}

void EnergyRecharge::Update() {
    // Needs no release to begin: the first frame at rest starts it.
    if (!isActive && !IsExerting()) {
        Activate();
    } else if (InputController::button0Down() || (InputController::button1Down() && isActive)) {
        Deactivate();
    }
}

void EnergyRecharge::Tick() { actor->character->ApplyEnergy(tickAmount); }

void EnergyRecharge::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer) {
    // Here the meal is worth the victim's score, not a share of its health.
    if (killer == actor && victim != actor) actor->character->ApplyEnergy(static_cast<float>(victim->character->score));
}

}  // namespace reef
