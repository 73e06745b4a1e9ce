/*
 * Makes attempts to spawn, each a routine that waits, rolls the entries in list order and reports
 * through events. `isSpawning` is set from the moment an attempt is accepted, which keeps `Update`
 * from queuing a second one. `SpawnAnouncer` listens to the creations and turns them into a
 * message and a sound.
 */
#include "game/actors/spawners/random_spawner.h"

#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(RandomSpawner, RandomSpawner::Spawnable, SpawnAnouncer)

void RandomSpawner::Update() {
    if (!isSpawning && !spawnObject && respawnTime > 0) QueueSpawn(static_cast<float>(respawnTime));
}

void RandomSpawner::QueueSpawn(float delay) {
    // A refusal leaves the flag clear, so `Update` asks again next frame, with `respawnTime` as
    // the delay; if that is 0 there is no retry.
    isSpawning = MaySpawn();
    if (isSpawning) StartRoutine(SpawnAfter(delay));
}

bool RandomSpawner::MaySpawn() {
    const Vector3 position = transform().position();
    // A respawning spawner that stands exactly at the world's origin is refused.
    if (respawnTime > 0 && position == Vector3()) return false;
    if (safePlayerRange <= 0) return true;
    if (!playerObject) playerObject = FindObjectWithTag("Player");
    return playerObject && Distance(playerObject->transform().position(), position) >= safePlayerRange;
}

Routine RandomSpawner::SpawnAfter(float delay) {
    co_await Seconds(delay);
    for (std::size_t i = 0; i < spawnables.size(); ++i) {
        if (Random::Value() <= spawnables[i].spawnChance) {
            Create(spawnables[i].prefab);
            // With two entries of 0.5 each, the first comes up in half of the attempts, the second
            // in a quarter, and nothing in the last quarter.
            if (!spawnMultiple) break;
        }
        co_await NextFrame();
    }
    onSpawnComplete.Invoke();
    if (respawnTime > 0) isSpawning = false;
}

void RandomSpawner::Create(Ref<GameObject> original) {
    const Placement placement = spawnAsChild
                                    ? Placement{transform(), transform().position(), transform().rotation()}
                                    : Placement{nullptr, transform().position(),
                                                Euler(Vector3{rotationX.Draw(), rotationY.Draw(), rotationZ.Draw()})};
    spawnObject = Instantiate(original, placement);
    spawnObject->SetActive(true);
    onItemSpawned.Invoke(original);
}

void SpawnAnouncer::Created() {
    audioSource = GetComponent<AudioSource>();
    randomSpawner = GetComponent<RandomSpawner>();
    if (randomSpawner) randomSpawner->onItemSpawned.AddListener(this, &SpawnAnouncer::OnSpawn);
}

void SpawnAnouncer::OnSpawn(Ref<GameObject> original) {
    GameEvents::eventSpawnOSM.Invoke(Format(anounceText, original->name), Color::red);
    PlaySound(audioSource);
}

}  // namespace reef
