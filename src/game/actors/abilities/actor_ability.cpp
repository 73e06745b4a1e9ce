/*
 * Carries out one attack: Execute starts the damage roll and the cooldown and picks an animation,
 * while SpawnAbilityEffect later places an effect and shoots it if it is a projectile. Both
 * routines and the projectile share damageInfo, which holds the roll of the latest use.
 */
#include "game/actors/abilities/actor_ability.h"

#include "engine/physics/rigidbody.h"
#include "engine/widgets/sprite.h"
#include "game/actors/abilities/tarvo_projectile.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_dealer.h"

namespace reef {
namespace {

// Aim follows all of these links unchecked, so it may be called only after this holds.
bool CanAim(Ref<TarvoActor> actor) { return actor && actor->combatant && actor->combatant->targetInfo.transform; }

}  // namespace

REGISTER(ActorAbility, ActorAbility::SpecialEffect)

float ActorAbility::cooldown() const { return std::max(0.0f, readyTime - Clock::time()); }

bool ActorAbility::CheckUsable() const {
    if (animationTriggers.empty()) Log::Error("The ability '{}' has no animation action and is skipped", name);
    return !animationTriggers.empty();
}

std::optional<AnimatorParameter> ActorAbility::Execute(Ref<TarvoActor> source, Ref<TarvoActor> target) {
    // Also ensures that there is a trigger to pick below. The source must exist; the target may be
    // missing, which leaves the damage empty.
    if (!CheckUsable()) return std::nullopt;
    source->StartRoutine(ExecuteAbility(source, target));
    ProcessCooldown();
    return Random::Pick(animationTriggers);
}

Routine ActorAbility::ExecuteAbility(Ref<TarvoActor> source, Ref<TarvoActor> target) {
    // Holds the asset until the routine ends, even if its last user goes during the wait.
    const auto keepAlive = shared_from_this();
    damageInfo = {};
    co_await NextFrame();
    // Checked after the wait, as either actor may have gone in that frame.
    if (source && target && damageType != DamageInfo::DamageType::None) {
        damageInfo = TarvoDamageDealer::CreateDamageInfoFromAbility(*this, *source, *target);
    }
}

// Used at 10 s in a frame of 0.02 s with a cooldown of 1 s, it is ready at 10.98 s.
void ActorAbility::ProcessCooldown() {
    // The frame of the use counts as part of it.
    readyTime = Clock::time() - Clock::deltaTime() + cooldownTime;
}

Routine ActorAbility::SpawnAbilityEffect(SpecialEffect effect, Ref<Transform> parent, int layer, float delay) {
    const auto keepAlive = shared_from_this();
    co_await Seconds(delay);
    if (!parent || !effect.prefabObject) {
        Log::Error("An effect of the ability '{}' has no {} and is skipped", name, parent ? "template" : "anchor");
        co_return;
    }

    const bool isAttached = effect.objectSpace == SpecialEffect::ObjectSpace::Parent_Local;
    // An unattached effect still starts at the anchor's place and rotation, but does not follow
    // it.
    const Placement placement{isAttached ? parent : nullptr, parent->position(), parent->rotation()};
    const Ref<GameObject> copy = Instantiate(effect.prefabObject, placement);
    copy->SetLayer(layer);
    for (Transform* child : copy->transform().children()) child->gameObject().SetLayer(layer);
    if (const Ref<TarvoProjectile> projectile = copy->GetComponent<TarvoProjectile>()) Shoot(*projectile, *parent);
}

void ActorAbility::Shoot(TarvoProjectile& projectile, const Transform& anchor) {
    // The owner of a shared ability may be gone, or at peace, while another creature uses it.
    const Ref<TarvoActor> shooter = CanAim(owner) ? owner : anchor.GetComponentInParent<TarvoActor>();
    // Set before the copy, so that the projectile carries its shooter along with the damage.
    damageInfo.sourceActor = shooter;
    DamageInfo::SetDamageInfo(damageInfo, projectile.damageInfo);
    // Aiming comes before the launch, which pushes along the direction faced. Without a target the
    // shot keeps its anchor's rotation.
    if (CanAim(shooter)) Aim(projectile, *shooter);
    projectile.Launch(projectile.velocity);
}

void ActorAbility::Aim(TarvoProjectile& projectile, const TarvoActor& shooter) const {
    const TargetInfo& target = shooter.combatant->targetInfo;
    const bool isAbove = target.transform->position().y > shooter.transform().position().y;
    const Vector3 offset = isAbove ? aimOffsetHigh : aimOffsetLow;
    // The largest float marks a distance that is not known, so it is measured instead.
    const float distance = shooter.distanceToActiveTarget < std::numeric_limits<float>::max()
                               ? shooter.distanceToActiveTarget
                               : Distance(shooter.transform().position(), target.transform->position());
    // With an offset height of 1, a distance of 10 and a modifier of 0.001 this is 1.01; the
    // offset itself is added too, raising the aim by 2.01.
    const float elevation = offset.y + distance * distanceModifier;
    projectile.transform().LookAt(AimProjectile(shooter, target, projectile) + offset + kUp * elevation);
}

Vector3 ActorAbility::AimProjectile(const TarvoActor& shooter, const TargetInfo& targetInfo,
                                    const TarvoProjectile& projectile) {
    const Vector3 position = targetInfo.transform->position();
    const Ref<Rigidbody> body = targetInfo.actor ? targetInfo.actor->rigidBody : nullptr;
    const float flightTime = Ratio(Distance(shooter.transform().position(), position), projectile.velocity);
    // Leads by half of the target's way during the flight: 30 units at speed 300 take 0.1 s, so a
    // target moving at 4 is led by 0.2.
    return body ? position + body->velocity / 2.0f * flightTime : position;
}

}  // namespace reef
