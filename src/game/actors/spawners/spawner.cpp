/*
 * Two routines share the work: one checks the player's distance at intervals and starts or stops
 * the other, which adds creatures up to the cap. Kills come in through a global event and take the
 * creature off the list. `spawnedObjects` and `_spawnCount` change together, in `SpawnCreature`
 * and `OnDespawn`.
 */
#include "game/actors/spawners/spawner.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/render/sea/terrain.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/spawners/random_point.h"
#include "game/actors/spawners/wander_3d.h"
#include "game/core/player_data/player_manager.h"

namespace reef {
namespace {

constexpr float kWatchInterval = 0.25f;

}  // namespace

REGISTER(Spawner)

void Spawner::Created() {
    playerManager = FindComponent<PlayerManager>();
    ActorEvents::eventActorKilled.AddListener(
        this, [this](Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) { OnDespawn(victim->gameObject()); });
}

void Spawner::Started() {
    const Ref<Collider> volume = GetComponent<Collider>();
    colliderBounds = volume->bounds();
    volume->SetEnabled(false);
    StartRoutine(WatchPlayer());
}

Routine Spawner::WatchPlayer() {
    while (true) {
        if (_isVisible) {
            StopSpawning();
        } else if (playerManager && playerManager->actor) {
            const float distance = Distance(playerManager->actor->transform().position(), transform().position());
            if (distance < _minPlayerSpawnDistance) StartSpawning();
            if (distance > _minPlayerSpawnDistance) StopSpawning();
        }
        co_await Seconds(kWatchInterval);
    }
}

void Spawner::StartSpawning() {
    // `WatchPlayer` calls this on each check while the player is near, so a running routine must
    // not be started twice.
    if (!IsSpawning()) _spawnRoutine = StartRoutine(KeepSpawning());
}

Routine Spawner::KeepSpawning() {
    while (true) {
        // The first creature comes at once, as the wait follows it. At the cap the routine idles
        // on, and fills a freed place after its current wait.
        if (_spawnCount < _spawnCap && !_prefabs.empty()) SpawnCreature();
        co_await Seconds(_spawnDelay.Draw());
    }
}

void Spawner::SpawnCreature() {
    const Ref<GameObject> original = Random::Pick(_prefabs);
    const Ref<GameObject> creature =
        Instantiate(original, {transform(), GetRandomPosition(), LookRotation(transform().forward())});
    creature->name = Format("{0} ({1})", original->name, creature->instanceId());
    if (const Ref<Wander3D> wanderer = creature->GetComponent<Wander3D>()) wanderer->SetWater(_water);
    spawnedObjects.push_back(creature);
    ++_spawnCount;
}

void Spawner::OnDespawn(Ref<GameObject> creature) {
    const auto entry = std::ranges::find(spawnedObjects, creature);
    // The victim may be an actor that this spawner did not make; it must not lower the count.
    if (entry == spawnedObjects.end()) return;
    spawnedObjects.erase(entry);
    --_spawnCount;
}

Vector3 Spawner::GetRandomPosition() const {
    Vector3 position = colliderBounds.center + DrawWithin(colliderBounds.extents);
    // Terrain at 4 with a `_minHeight` of 2 lifts a drawn height of 3 to 6, even if that is above
    // the box.
    if (_terrain) position.y = std::max(position.y, _terrain->SampleHeight(position) + _minHeight);
    return position;
}

}  // namespace reef
