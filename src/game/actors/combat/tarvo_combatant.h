#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/actors/abilities/actor_ability.h"
#include "game/actors/core/target_info.h"

namespace reef {

/// A creature's will to fight: it holds one target, calls its allies to it, pursues it and uses its abilities on it.
class TarvoCombatant : public Component {
public:
    using Actors = std::vector<Ref<TarvoActor>>;

    struct CombatAbility {
        AssetRef<ActorAbility> ability;
        float useChance = 0.5f;

        DESCRIBE(CombatAbility, FIELDS(ability, useChance), BETWEEN(useChance, 0, 1))
    };

    static constexpr float globalCooldownTime = 1;

    /// When it is not empty, the creature goes for the object tagged "LocalPlayer" without having to see it.
    std::string autoTargetTag;
    TargetInfo targetInfo;
    /// The first that is ready is used.
    std::vector<CombatAbility> combatAbilities;
    /// Those of them that can be used.
    std::vector<CombatAbility> abilities;
    /// Works on copies, and so shares no cooldown and no aim with the other creatures of its template.
    bool copiesAbilities = false;
    bool recacheAbilitiesOnTick = false;
    bool targetIsPickedUp = false;
    /// From the last scan: the most hostile first, and the dearest first.
    Actors visibleEnemyActors;
    Actors visibleFriendlyActors;
    float currentGlobalCooldown = 0;
    AssetRef<ActorAbility> activeAbility;
    AssetRef<ActorAbility> previousAbility;
    int currentAttackIndex = 0;
    std::string currentAttackStateName;
    Ref<TarvoActor> actor;
    /// How an ally's call arrives.
    Event<const TargetInfo&> eventSetTarget;

    bool HasTarget() const { return static_cast<bool>(targetInfo.actor); }
    /// Only when it has none.
    void SetTarget(TargetInfo target);
    void ResetTarget();
    void EventActorAttacked(const DamageInfo& damageInfo);
    /// By sight or by `autoTargetTag`.
    void LookForTarget();
    void ScanForVisibleActors();
    void SortVisibleActors(const Actors& visibleActors, Actors& enemiesList, Actors& friendliesList) const;
    Routine AlertNearbyAlliesToTarget(TargetInfo target);
    /// Does nothing: a creature scans at every thought in which it has no target.
    void QueueVisualScanning(float /*delay*/) {}

    void PersueAndAttack();
    void CacheAbilities();
    AssetRef<ActorAbility> GetNextAvailableAbility() const;
    void TriggerGlobalCooldown() { StartRoutine(ProcessGlobalCooldown()); }

    // Called by the events of attack animations.
    void AnimationEventAbilityStart() { SpawnEffects(&ActorAbility::startAbilityEffects); }
    void AnimationEventAbilityActivate() { SpawnEffects(&ActorAbility::activeAbilityEffects); }
    void AnimationEventAbilityEnd() { SpawnEffects(&ActorAbility::endAbilityEffects); }
    /// Empty for the points of a target.
    static Ref<Transform> EffectSourceToTransform(ActorAbility::EffectTransforms effectTransform,
                                                  const TarvoActor& actor);

    /// Holds the target in the off hand (1) or the main hand (2).
    void PickUpTarget(int mountPoint);
    void ReleaseTarget();

    DESCRIBE(TarvoCombatant,
             FIELDS(autoTargetTag, targetInfo, combatAbilities, copiesAbilities, recacheAbilitiesOnTick),
             STATE(targetIsPickedUp, visibleEnemyActors, visibleFriendlyActors, currentGlobalCooldown, activeAbility,
                   previousAbility),
             PROPERTIES(HasTarget),
             OPERATIONS(ResetTarget, CacheAbilities, TriggerGlobalCooldown, AnimationEventAbilityStart,
                        AnimationEventAbilityActivate, AnimationEventAbilityEnd, PickUpTarget, ReleaseTarget))

private:
    void Created() override;
    void Started() override;

    void OnEventSetTarget(const TargetInfo& target);
    void GoFor(TarvoActor& enemy);

    // In tarvo_combatant_attack.cpp.
    void Attack();
    void SpawnEffects(ActorAbility::Effects ActorAbility::*stage);
    Routine ProcessGlobalCooldown();
    void LetTargetMove(bool mayMove) const;
};

}  // namespace reef
