#pragma once

#include "engine/scene/component.h"
#include "game/actors/damage/damage_info.h"

namespace reef {

class Collider;

/// Blows up when it has taken enough damage, and hurts the actors and the other explosives around it.
class Explodable : public Component {
public:
    Ref<GameObject> ExplosionEffect;
    float durability = 200;
    float BlastRadius = 10;
    RangedInt blastDamage{10, 50};
    LayerMask LayersAffected;

    void TakeDamage(const DamageInfo& damageInfo) { TakeDamage(damageInfo.damage); }
    void TakeDamage(float damage);

    DESCRIBE(Explodable, FIELDS(ExplosionEffect, durability, BlastRadius, blastDamage, LayersAffected),
             AT_LEAST(durability, 0), AT_LEAST(BlastRadius, 0), ORDERED(blastDamage), AT_LEAST(blastDamage, 0),
             OVERLOAD(TakeDamage, const DamageInfo&), OVERLOAD(TakeDamage, float))

private:
    void Created() override;

    Routine Blast();
    void Hit(const Collider& victim) const;

    Ref<Collider> collider;
    bool hasExploded = false;
};

}  // namespace reef
