/*
 * Decides what a creature sees. A sphere around the eyes gathers the candidates, and
 * HasLineOfSight then tests each by angle and by a ray. The combatant uses the scan to find a
 * target and the line of sight alone to decide on an attack.
 */
#include "game/actors/combat/tarvo_sensors.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(TarvoSensors)

void TarvoSensors::Created() {
    actor = GetComponent<TarvoActor>();
    // A negative index must not reach the bit shift in HasLineOfSight.
    defaultLayer = std::max(0, LayerNamed("Default"));
    if (!visualMidpoint) visualMidpoint = transform();
}

std::vector<Ref<TarvoActor>> TarvoSensors::ScanForVisibleActors() const {
    std::vector<Ref<TarvoActor>> visible;
    if (actor->isDead() || (actor->combatant && actor->combatant->targetInfo.transform)) return visible;

    const auto radius = static_cast<float>(viewRadius);
    for (const Ref<Collider> collider : Physics::OverlapSphere(visualMidpoint->position(), radius, actorLayers)) {
        const Ref<TarvoActor> other = collider->GetComponent<TarvoActor>();
        // An actor with two colliders turns up twice in the sphere, but is listed once.
        if (!other || other == actor || other->isDead() || std::ranges::count(visible, other) > 0) continue;
        if (HasLineOfSight(other->transform(), actorLayers, false)) visible.push_back(other);
    }
    return visible;
}

bool TarvoSensors::HasLineOfSight(Ref<Transform> target, LayerMask layerMask, bool excludeOwnLayer) const {
    constexpr float kShareOfViewAngle = 0.8f;
    if (!target) return false;
    const Vector3 direction = target->position() - transform().position();
    // With a viewAngle of 110 the limit is 88 degrees to either side, and 88 itself is already out
    // of view.
    if (Angle(visualMidpoint->forward(), direction) >= static_cast<float>(viewAngle) * kShareOfViewAngle) return false;

    if (excludeOwnLayer) layerMask = layerMask & ~LayerMask{1u << gameObject().layer()};
    // Added after its own layer is taken out, so that "Default" blocks the view even for a
    // creature that is on that layer.
    layerMask = layerMask | LayerMask{1u << defaultLayer};
    const auto hit =
        Physics::Raycast({visualMidpoint->position(), direction}, static_cast<float>(viewRadius), layerMask);
    return hit && hit->collider->gameObject().tag() == target->gameObject().tag();
}

Vector3 TarvoSensors::DirectionFromAngle(const Transform& transform, float angleInDegrees, bool angleIsGlobal) {
    // Angle 0 points along z and 90 along x. A local angle of 0 on an object turned by 90 gives x.
    const float radians = (angleInDegrees + (angleIsGlobal ? 0 : transform.localEulerAngles().y)) * kDegreesToRadians;
    return {std::sin(radians), 0, std::cos(radians)};
}

}  // namespace reef
