/*
 * Rolls once for each listed entry and creates the winners around its own position, pushing those
 * with a rigidbody outward.
 */
#include "game/actors/spawners/advanced_spawner.h"

#include "engine/physics/rigidbody.h"
#include "game/actors/spawners/random_point.h"

namespace reef {

REGISTER(AdvancedSpawner, AdvancedSpawner::SpawnableObject)

void AdvancedSpawner::Enabled() {
    if (spawnOnEnable) SpawnObjects();
}

void AdvancedSpawner::SpawnObjects() {
    // An empty list leaves the component enabled, since this return comes before the switch-off.
    if (spawnableObjects.empty()) return;
    for (const SpawnableObject& entry : spawnableObjects) {
        if (Random::Value() <= entry.spawnChance && !entry.distanceBased) Pop(entry.objectToSpawn);
    }
    if (disableAfterSpawn) SetEnabled(false);
}

void AdvancedSpawner::Pop(Ref<GameObject> original) const {
    const Vector3 origin = transform().position();
    const Vector3 offset = DrawWithin({popRadius, 0, popRadius}) + kUp * verticalOffset;
    const Ref<GameObject> copy = Instantiate(original, {.position = origin + offset, .rotation = Quaternion()});
    if (const Ref<Rigidbody> body = copy->GetComponent<Rigidbody>()) {
        // With the defaults a copy is placed at most about 1.73 from the origin, within the blast
        // radius of 3.
        body->AddExplosionForce(popForce, origin, popRadius + verticalOffset + 1);
    }
}

}  // namespace reef
