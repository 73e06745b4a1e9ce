#pragma once

#include "game/actors/damage/damage_info.h"
#include "game/actors/damage/stat_tick.h"

// What keeps the shark's health and energy moving. Each works on the actor of its own object.

namespace reef {

/// Recharges or drains energy all the time, and gains some from each kill.
class Stat_Energy : public Component {
public:
    float tickTime = 0.1f;
    // In a second.
    float drainValue = 10;
    float rechargeValue = 10;
    /// Energy for each point of a victim's maximum health.
    float feedReturnValue = 0.2f;
    bool isCharging = true;
    Ref<TarvoActor> actor;

    DESCRIBE(Stat_Energy, FIELDS(tickTime, drainValue, rechargeValue, feedReturnValue, isCharging),
             AT_LEAST(tickTime, 0), AT_LEAST(drainValue, 0), AT_LEAST(rechargeValue, 0), AT_LEAST(feedReturnValue, 0))

private:
    void Created() override;
    void Update() override;

    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
};

/// Hunger: costs health at every tick, which is at most once a frame, and gives some back for each kill.
class Stat_Health : public Component {
public:
    float startDelay = 5;
    float tickTime = 0.0001f;
    /// Multiplies `tickAmount` at the start.
    float mobileMultiplier = 1;
    /// Of either sign, it costs health.
    float tickAmount = -0.02f;
    /// Health for each point of a victim's maximum health.
    float feedReturnValue = 0.2f;
    Ref<TarvoActor> actor;
    DamageInfo damageInfo;
    float tickTimer = 0;
    bool passedStartup = false;

    DESCRIBE(Stat_Health, FIELDS(startDelay, tickTime, mobileMultiplier, tickAmount, feedReturnValue),
             AT_LEAST(startDelay, 0), AT_LEAST(tickTime, 0), AT_LEAST(feedReturnValue, 0),
             STATE(tickTimer, passedStartup))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
};

/// Gains health from every creature that dies, whoever killed it.
class HealthFeed : public Component {
public:
    /// Health for each point of the creature's maximum health.
    float foodHealthMultiplier = 0.5f;
    Ref<TarvoActor> actor;

    DESCRIBE(HealthFeed, FIELDS(foodHealthMultiplier), AT_LEAST(foodHealthMultiplier, 0))

private:
    void Created() override;

    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
};

/// A tick of energy that the boost and attack buttons start and stop.
class EnergyTick : public IStatTick {
public:
    bool isActive = false;

    DESCRIBE(EnergyTick, STATE(isActive))

protected:
    EnergyTick();

    void Activate();
    void Deactivate();
};

/// Costs energy while the boost or the attack button is held.
class EnergyDrain : public EnergyTick {
public:
    void Tick() override;

    DESCRIBE(EnergyDrain)

private:
    void Update() override;
};

/// Gives energy back while neither button is held, and a victim's score in energy for each kill.
class EnergyRecharge : public EnergyTick {
public:
    void Tick() override;

    DESCRIBE(EnergyRecharge)

private:
    void Created() override;
    void Update() override;

    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
};

/// Marks a health meter, and does nothing.
class StatMeterHealth : public Component {
public:
    DESCRIBE(StatMeterHealth)
};

}  // namespace reef
