#pragma once

#include "engine/scene/component.h"
#include "game/actors/damage/damage_info.h"

namespace reef {

class Rigidbody;

/// A component beside an actor that answers each hit on it, just before the health drops.
class I_Damagable {
public:
    virtual void OnAttackReceived(const DamageInfo& damageInfo) = 0;

protected:
    ~I_Damagable() = default;
};

/// A component that has a part to play when its object is wrecked.
class I_Destructible {
public:
    virtual void OnDestruction(Ref<TarvoActor> destroyer) = 0;

protected:
    ~I_Destructible() = default;
};

/// Pushes the actor away from its attacker, and a little upward.
class IKnockback : public Component, public I_Damagable {
public:
    float forceToAdd = 0;

    void OnAttackReceived(const DamageInfo& damageInfo) override;

    DESCRIBE(IKnockback, FIELDS(forceToAdd))

private:
    void Created() override;

    Ref<Rigidbody> rigidBody;
};

/// Runs the object's `IDestructible` for the hit that kills.
class ITakeDamage : public Component, public I_Damagable {
public:
    void OnAttackReceived(const DamageInfo& damageInfo) override;

    DESCRIBE(ITakeDamage)

private:
    void Created() override;

    Ref<TarvoActor> actor;
};

/// A reaction that does nothing: a place for a breakpoint.
class IDebugInfo : public Component, public I_Damagable {
public:
    void OnAttackReceived(const DamageInfo&) override {}

    DESCRIBE(IDebugInfo)
};

/// Removes its object.
class IDestructible : public Component, public I_Destructible {
public:
    void OnDestruction(Ref<TarvoActor>) override { Destroy(gameObject()); }

    DESCRIBE(IDestructible, OPERATIONS(OnDestruction))
};

}  // namespace reef
