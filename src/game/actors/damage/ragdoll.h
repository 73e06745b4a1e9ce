#pragma once

#include "game/actors/damage/damage_reactions.h"

namespace reef {

/// A limp body that is thrown once and vanishes after a while.
class Ragdoll : public Component {
public:
    Ref<Rigidbody> ragdollTarget;
    float timeToLive = 0;

    void ApplyForce(Vector3 forceVector);

    DESCRIBE(Ragdoll, FIELDS(ragdollTarget, timeToLive), AT_LEAST(timeToLive, 0), OPERATIONS(ApplyForce))

private:
    void Started() override { Destroy(gameObject(), timeToLive); }
};

/// Leaves a ragdoll behind, thrown away from whoever wrecked the object.
class IDeathRagdoll : public Component, public I_Destructible {
public:
    Ref<Ragdoll> ragdollObject;
    float force = 0;
    float lift = 0;

    void OnDestruction(Ref<TarvoActor> destroyer) override;

    DESCRIBE(IDeathRagdoll, FIELDS(ragdollObject, force, lift), OPERATIONS(OnDestruction))
};

}  // namespace reef
