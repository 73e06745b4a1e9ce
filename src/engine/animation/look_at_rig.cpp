/*
 * Turns the body, then the head, then the eyes towards a target, and keeps each one's earlier
 * local rotation for Release.
 */
#include "engine/animation/look_at_rig.h"

#include "engine/scene/transform.h"

namespace reef {

REGISTER(LookAtRig)

void LookAtRig::Turn(Vector3 target, const LookAtWeights& weights) {
    if (weights.overall <= 0) return;
    const std::array shares{weights.body, weights.head, weights.eyes};
    const float widestTurn = 180 * (1 - Clamp01(weights.clamp));
    unturned.emplace();
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const Ref<Transform> part = parts()[i];
        if (!part) continue;
        (*unturned)[i] = part->localRotation();
        // Measured after the earlier parts have turned: with 90 degrees to go and full overall
        // weight, a body share of 0.5 leaves 45 to a head that hangs from it.
        const Quaternion whole = FromToRotation(part->forward(), target - part->position());
        const Quaternion allowed = RotateTowards(Quaternion(), whole, widestTurn);
        part->SetRotation(Slerp(Quaternion(), allowed, weights.overall * shares[i]) * part->rotation());
    }
}

void LookAtRig::Release() {
    if (!unturned) return;
    // Backwards, so that a part used in two places ends with the rotation saved first.
    for (std::size_t i = unturned->size(); i-- > 0;) {
        if (const Ref<Transform> part = parts()[i]) part->SetLocalRotation((*unturned)[i]);
    }
    unturned.reset();
}

std::array<Ref<Transform>, 3> LookAtRig::parts() const { return {body, head, eyes}; }

}  // namespace reef
