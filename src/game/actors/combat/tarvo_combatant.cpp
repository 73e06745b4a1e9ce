/*
 * Gives a creature its target and passes the news on. A target comes from looking (LookForTarget),
 * from a wound (EventActorAttacked) or from an ally's call (eventSetTarget). The first two go
 * through SetTarget, which refuses while a target is held; a call goes straight to
 * OnEventSetTarget, where targetInfo and the actor's readiness change together. SetTarget also
 * starts the routine that calls the allies in social range.
 */
#include "game/actors/combat/tarvo_combatant.h"

#include "engine/physics/physics.h"
#include "game/actors/abilities/tarvo_projectile.h"
#include "game/actors/combat/tarvo_factions.h"
#include "game/actors/combat/tarvo_sensors.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(TarvoCombatant, TarvoCombatant::CombatAbility)

void TarvoCombatant::Created() {
    actor = GetComponent<TarvoActor>();
    for (CombatAbility& entry : combatAbilities) {
        // Has to be done before Started, where CacheAbilities carries these references over into
        // `abilities`; a later copy would leave the shared asset in use there.
        if (copiesAbilities && entry.ability) entry.ability = entry.ability.Copy();
    }
}

void TarvoCombatant::Started() {
    eventSetTarget.AddListener(this, &TarvoCombatant::OnEventSetTarget);
    CacheAbilities();
}

void TarvoCombatant::SetTarget(TargetInfo target) {
    if (HasTarget() || actor->isDead()) return;
    if (!target.transform && target.actor) target.transform = target.actor->transform();
    OnEventSetTarget(target);
    if (actor->socialRange > 0) StartRoutine(AlertNearbyAlliesToTarget(target));
}

// Does not ask whether a target is held, so an ally's call replaces the present one.
void TarvoCombatant::OnEventSetTarget(const TargetInfo& target) {
    // The call of an ally that it has hit by accident would turn it on itself.
    if (actor->isDead() || target.actor == actor) return;
    actor->readinessState = TarvoActor::ReadinessStates::Aggro;
    targetInfo = target;
}

void TarvoCombatant::ResetTarget() {
    // Comes before targetInfo is cleared, since ReleaseTarget needs it, and before the check for
    // death, so that a dead creature also lets go.
    if (targetIsPickedUp) ReleaseTarget();
    if (actor->isDead()) return;
    actor->readinessState = TarvoActor::ReadinessStates::Alert;
    targetInfo = {};
}

void TarvoCombatant::EventActorAttacked(const DamageInfo& damageInfo) {
    const bool isOwnWound = damageInfo.targetHandler && damageInfo.targetHandler == actor->damageHandler;
    if (isOwnWound && damageInfo.sourceActor && damageInfo.sourceActor != actor) SetTarget({damageInfo.sourceActor});
}

void TarvoCombatant::LookForTarget() {
    if (autoTargetTag.empty()) return ScanForVisibleActors();
    if (HasTarget()) return;
    const Ref<GameObject> player = FindObjectWithTag("LocalPlayer");
    if (const Ref<TarvoActor> target = player ? player->GetComponent<TarvoActor>() : nullptr) SetTarget({target});
}

void TarvoCombatant::ScanForVisibleActors() {
    if (HasTarget()) return;
    visibleEnemyActors.clear();
    visibleFriendlyActors.clear();
    if (!actor->sensors) return;

    SortVisibleActors(actor->sensors->ScanForVisibleActors(), visibleEnemyActors, visibleFriendlyActors);
    if (!visibleEnemyActors.empty()) GoFor(*visibleEnemyActors.front());
}

// Promises only that the front of a list is its extreme; the rest is not sorted. Enemies met in
// the order -1, -3, -2 end up as -3, -1, -2, because -2 does not beat the worst so far. Of equals,
// the one met first stays ahead, which is the last in `visibleActors`. The lists are added to, not
// cleared.
void TarvoCombatant::SortVisibleActors(const Actors& visibleActors, Actors& enemiesList, Actors& friendliesList) const {
    int worst = 0;
    int best = 0;
    for (auto other = visibleActors.rbegin(); other != visibleActors.rend(); ++other) {
        if (!*other || !(*other)->factions) continue;
        // A creature without factions of its own rates everyone 0, and so finds no enemies.
        const int relation = actor->factions ? actor->factions->RelationTo(*(*other)->factions) : 0;
        Actors& list = relation < 0 ? enemiesList : friendliesList;
        list.insert(relation < worst || relation > best ? list.begin() : list.end(), *other);
        worst = std::min(worst, relation);
        best = std::max(best, relation);
    }
}

void TarvoCombatant::GoFor(TarvoActor& enemy) {
    if (!enemy.damageHandler || !enemy.character || enemy.character->health < 1) return;

    Ref<Transform> goal = enemy.transform();
    const Ref<TarvoProjectile> missile = enemy.GetComponent<TarvoProjectile>();
    if (missile && missile->damageInfo.sourceActor) {
        Log::Info("{0}: Detected enemy missile, targeting missile actor '{1}'!", gameObject().name,
                  enemy.gameObject().name);
        // The target's actor is still the missile, but the place to go to is its shooter.
        // SetTarget keeps this goal, as it fills in an empty one only.
        goal = missile->damageInfo.sourceActor->transform();
    }
    SetTarget({enemy, goal});
    Log::Info("{0}: Spotted an enemy, '{1}'!", gameObject().name, goal->gameObject().name);
}

Routine TarvoCombatant::AlertNearbyAlliesToTarget(TargetInfo target) {
    co_await NextFrame();
    if (!actor || !actor->sensors || !actor->factions || actor->socialRange <= 0) co_return;
    // The caller hears its own call, and would take a dead target back each time that it has dropped it.
    if (!target.actor || target.actor->isDead()) co_return;

    const auto nearby = Physics::OverlapSphere(transform().position(), static_cast<float>(actor->socialRange),
                                               actor->sensors->actorLayers, Triggers::Ignore);
    for (const Ref<Collider> collider : nearby) {
        const Ref<TarvoActor> other = collider->GetComponent<TarvoActor>();
        const bool isAlly = other && other->factions && other->factions->IsSameSideAs(*actor->factions);
        // Raising the event instead of calling SetTarget keeps the call from spreading: the ally
        // takes the target without calling its own neighbours.
        if (isAlly && other->combatant) other->combatant->eventSetTarget.Invoke(target);
    }
}

}  // namespace reef
