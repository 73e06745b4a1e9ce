#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/routine.h"
#include "game/actors/core/target_info.h"
#include "game/actors/damage/damage_info.h"
#include "game/actors/movement/animator_parameter.h"

namespace reef {

class GameObject;
class Sprite;
class TarvoProjectile;

/// One attack of a creature. Creatures that share the asset share its cooldown, its last hit and its owner.
class ActorAbility : public Asset, public std::enable_shared_from_this<ActorAbility> {
public:
    /// Only the points of the source can anchor an effect.
    enum class EffectTransforms {
        Source_Head,
        Source_Mainhand,
        Source_Offhand,
        Source_BodyUpper,
        Source_BodyCenter,
        Source_FootLeft,
        Source_FootRight,
        Source_Ground,
        Target_Head,
        Target_Mainhand,
        Target_Offhand,
        Target_BodyUpper,
        Target_BodyCenter,
        Target_FootLeft,
        Target_FootRight,
        Target_Ground,
    };

    /// An object that appears at a moment of the attack.
    struct SpecialEffect {
        /// Whether it moves with its anchor or stays in the world.
        enum class ObjectSpace { Parent_Local, Parent_World };

        Ref<GameObject> prefabObject;
        EffectTransforms effectTransform = EffectTransforms::Source_Head;
        ObjectSpace objectSpace = ObjectSpace::Parent_Local;

        DESCRIBE(SpecialEffect, FIELDS(prefabObject, effectTransform, objectSpace))
    };
    using Effects = std::vector<SpecialEffect>;

    AssetRef<Sprite> iconSprite;
    std::string description;
    DamageInfo::DamageType damageType = DamageInfo::DamageType::None;
    /// Rolled one frame after each use.
    DamageInfo damageInfo;
    int damageMin = 0;
    /// Excluded.
    int damageMax = 0;
    /// It is used from within `range.max`.
    RangedFloat range{0, 2.5f};
    float cooldownTime = 1;
    /// For a target that is not above the owner, and for one that is. Their heights count twice.
    Vector3 aimOffsetLow;
    Vector3 aimOffsetHigh;
    /// It aims this much higher for each unit of distance.
    float distanceModifier = 0.001f;
    /// Each use plays one of them.
    std::vector<AnimatorParameter> animationTriggers;
    Effects startAbilityEffects;
    Effects activeAbilityEffects;
    Effects endAbilityEffects;
    Ref<TarvoActor> owner;

    /// Seconds until it is ready.
    float cooldown() const;
    /// Logs what is wrong with one that is not.
    bool CheckUsable() const;

    /// Gives the action that shows it; nothing for an ability that is not usable.
    std::optional<AnimatorParameter> Execute(Ref<TarvoActor> source, Ref<TarvoActor> target);
    Routine SpawnAbilityEffect(SpecialEffect effect, Ref<Transform> parent, int layer, float delay);
    /// Where to aim so as to lead a moving target.
    static Vector3 AimProjectile(const TarvoActor& shooter, const TargetInfo& targetInfo,
                                 const TarvoProjectile& projectile);

    DESCRIBE(ActorAbility,
             FIELDS(iconSprite, description, damageType, damageMin, damageMax, range, cooldownTime, aimOffsetLow,
                    aimOffsetHigh, distanceModifier, animationTriggers, startAbilityEffects, activeAbilityEffects,
                    endAbilityEffects),
             ORDERED(range), AT_LEAST(range, 0), AT_LEAST(cooldownTime, 0), STATE(damageInfo, owner),
             PROPERTIES(cooldown), AT_LEAST(damageMin, 0), NOT_ABOVE(damageMin, damageMax), FILLED(animationTriggers))

private:
    Routine ExecuteAbility(Ref<TarvoActor> source, Ref<TarvoActor> target);
    void ProcessCooldown();
    void Shoot(TarvoProjectile& projectile, const Transform& anchor);
    void Aim(TarvoProjectile& projectile, const TarvoActor& shooter) const;

    /// A time of the clock rather than a count, so that it comes even when the last user is gone.
    float readyTime = 0;
};

}  // namespace reef
