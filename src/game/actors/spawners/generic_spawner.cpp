/*
 * Creates a random pick from its list after a drawn delay, then polls each frame for the loss of
 * that object to start the next.
 */
#include "game/actors/spawners/generic_spawner.h"

#include "engine/physics/rigidbody.h"
#include "game/core/behaviours/destroy_on_timer.h"

namespace reef {

REGISTER(GenericSpawner)

void GenericSpawner::Started() {
    if (spawnables.empty()) return;
    spawning = true;
    InvokeRespawn();
}

void GenericSpawner::Update() {
    if (spawnedObjectInstance || spawning) return;
    // Set before the test, so without `respawnable` this point is reached once and then shut off,
    // unless `NewSpawn` is called from outside.
    spawning = true;
    if (respawnable) InvokeRespawn();
}

void GenericSpawner::NewSpawn() {
    if (spawnables.empty()) return;
    const Ref<GameObject> copy =
        Instantiate(Random::Pick(spawnables),
                    {spawnAsChild ? &transform() : nullptr, transform().position(), transform().rotation()});
    copy->name = spawnName;
    if (const Ref<Rigidbody> body = copy->GetComponent<Rigidbody>()) body->isKinematic = spawnIsKinematic;
    DestroyNow(copy->GetComponent<LifeTime>());
    spawnedObjectInstance = copy;
    spawning = false;
}

}  // namespace reef
