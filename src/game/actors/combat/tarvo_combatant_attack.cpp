// What a combatant does to the target that it holds.

#include <algorithm>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/physics.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/combat/tarvo_sensors.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/actors/movement/tarvo_audio.h"
#include "game/actors/movement/tarvo_navigator.h"
#include "game/core/objects/optional_parts.h"

namespace reef {
namespace {

/// Nearer than this, a target need not be seen to be attacked.
constexpr float kTouchingDistance = 1.5f;
constexpr float kAttackBlend = 0.03f;

}  // namespace

// Drops a target that has died, heads for the goal, picks an ability and then either attacks or
// runs. While an "Interact" animation plays, none of this happens.
void TarvoCombatant::PersueAndAttack() {
    if (actor->animator && actor->animator->IsCurrentStateTag("Interact")) return;
    if (!HasTarget() || targetInfo.actor->isDead()) {
        targetInfo = {};
        return;
    }
    if (recacheAbilitiesOnTick) CacheAbilities();

    const Ref<Transform> goal = actor->activeTargetInfo.transform;
    const Ref<TarvoNavigator> navigator = actor->navigator;
    if (!goal) return;
    // Set before an ability is chosen, so the creature keeps following while all its abilities
    // cool down.
    if (navigator) navigator->SetDestination(TarvoNavigator::GetNavMeshHeight(goal->position(), Physics::kUnlimited));

    const AssetRef<ActorAbility> ability = GetNextAvailableAbility();
    if (!ability) return;
    // Moves on at each choice, whether or not an attack follows: choosing the same ability twice
    // makes it both the active and the previous one.
    previousAbility = std::exchange(activeAbility, ability);
    actor->interactDistance = ability->range.max;

    const float distance = Distance(transform().position(), goal->position());
    const bool isInSight = actor->sensors && actor->sensors->HasLineOfSight(goal, actor->sensors->actorLayers, true);
    // The ability's range binds in both cases. An unseen target at 1.2 is attacked with a range of
    // 2, but not with a range of 1; then the creature runs on.
    if ((isInSight || distance < kTouchingDistance) && distance <= actor->interactDistance) {
        Attack();
    } else if (!isInSight && navigator) {
        navigator->SetSpeed(navigator->runSpeed);
    }
}

// Needs activeAbility to be set, which PersueAndAttack does just before. If Execute gives no
// action, there is no animation and no sound, but the creature has stopped all the same.
void TarvoCombatant::Attack() {
    if (actor->navigator) actor->navigator->SetSpeed(0);
    const auto action = activeAbility->Execute(actor, actor->activeTargetInfo.actor);
    if (!action) return;
    if (actor->animator) actor->animator->SetAnimationParameter(*action, kAttackBlend);
    if (actor->audio) actor->audio->PlayRandomAttackSound(false);
}

// Keeps the order of combatAbilities, which GetNextAvailableAbility treats as priority. An ability
// that is not usable now stays out until the next call.
void TarvoCombatant::CacheAbilities() {
    abilities.clear();
    for (const CombatAbility& entry : combatAbilities) {
        if (!entry.ability || !entry.ability->CheckUsable()) continue;
        entry.ability->owner = actor;
        abilities.push_back(entry);
    }
}

AssetRef<ActorAbility> TarvoCombatant::GetNextAvailableAbility() const {
    // With cooldowns of 2, 0 and 0 the second entry is taken. The test needs no null check,
    // because CacheAbilities leaves out empty entries.
    const auto ready =
        std::ranges::find_if(abilities, [](const CombatAbility& entry) { return entry.ability->cooldown() <= 0; });
    return ready != abilities.end() ? ready->ability : nullptr;
}

Routine TarvoCombatant::ProcessGlobalCooldown() {
    currentGlobalCooldown = globalCooldownTime;
    while ((currentGlobalCooldown -= Clock::deltaTime()) > 0) co_await NextFrame();
    // The last frame mostly overshoots: 0.01 left less a frame of 0.02 gives -0.01, which is set
    // back to 0.
    currentGlobalCooldown = 0;
}

// `stage` points to the member of the ability that lists the effects, so one body serves the
// start, the active phase and the end.
void TarvoCombatant::SpawnEffects(ActorAbility::Effects ActorAbility::*stage) {
    if (!activeAbility) return;
    for (const ActorAbility::SpecialEffect& effect : (*activeAbility).*stage) {
        const Ref<Transform> anchor = EffectSourceToTransform(effect.effectTransform, *actor);
        StartRoutine(activeAbility->SpawnAbilityEffect(effect, anchor, gameObject().layer(), 0));
    }
}

Ref<Transform> TarvoCombatant::EffectSourceToTransform(ActorAbility::EffectTransforms effectTransform,
                                                       const TarvoActor& actor) {
    using enum ActorAbility::EffectTransforms;
    const TarvoActor::EffectTargetPoints& points = actor.effectTargetPoints;
    switch (effectTransform) {
        case Source_Head: return points.head;
        case Source_Mainhand: return points.mainHand;
        case Source_Offhand: return points.offHand;
        case Source_BodyUpper: return points.upperBody;
        case Source_BodyCenter: return points.root;
        case Source_FootLeft: return points.leftFoot;
        case Source_FootRight: return points.rightFoot;
        case Source_Ground: return actor.transform();
        default: return nullptr;
    }
}

void TarvoCombatant::PickUpTarget(int mountPoint) {
    const Ref<Transform> held = targetInfo.transform;
    if (!held) return;
    // Must come before SetParent. LetTargetMove starts from the root of the target, and once the
    // target hangs from a hand, that root is the carrier's.
    LetTargetMove(false);

    const TarvoActor::EffectTargetPoints& points = actor->effectTargetPoints;
    held->SetParent(mountPoint == 2 ? points.mainHand : mountPoint == 1 ? points.offHand : nullptr);
    held->SetLocalPosition({});
    held->SetLocalRotation({});
    targetIsPickedUp = true;
}

void TarvoCombatant::ReleaseTarget() {
    if (!targetInfo.transform) return;
    // Detached first for the same reason: the root has to be the target's own again before its
    // parts are switched back on.
    targetInfo.transform->SetParent(nullptr);
    targetIsPickedUp = false;
    LetTargetMove(true);
}

// A player character is handled by the obstacle and collider on its root, anything else by the
// agent and navigator on the target itself. The caller makes sure that there is a transform.
void TarvoCombatant::LetTargetMove(bool mayMove) const {
    const Transform& root = targetInfo.transform->root();
    const Ref<TarvoActor> rootActor = root.GetComponent<TarvoActor>();
    if (rootActor && rootActor->isPlayerCharacter) {
        SetPartEnabled<NavMeshObstacle>(root, mayMove);
        SetPartEnabled<Collider>(root, mayMove);
    } else {
        SetPartEnabled<NavMeshAgent>(*targetInfo.transform, mayMove);
        SetPartEnabled<TarvoNavigator>(*targetInfo.transform, mayMove);
    }
}

}  // namespace reef
