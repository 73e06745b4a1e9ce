#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class AudioSource;

/// Creates one entry of a list of chances, never in front of the player, and another some time after it is gone.
class RandomSpawner : public Component {
public:
    enum class GizmoShape { BOX, SPHERE };

    /// A template and its chance, 0 to 1.
    struct Spawnable {
        Ref<GameObject> prefab;
        float spawnChance = 0;

        DESCRIBE(Spawnable, FIELDS(prefab, spawnChance), BETWEEN(spawnChance, 0, 1))
    };

    /// Carries the template, not the copy.
    using EventItemSpawned = Event<Ref<GameObject>>;

    // How a level editor would mark it.
    GizmoShape gizmoShape = GizmoShape::BOX;
    Color gizmoColor{1, 0, 0, 0.25f};
    Vector3 gizmoBoxSize{1, 2, 1};
    float spawnRadius = 1;

    /// Of the first creation.
    RangedFloat spawnDelay{0.5f, 1};
    /// No attempt begins while the player is nearer. 0 sets no limit.
    float safePlayerRange = 30;
    bool spawnAsChild = true;
    /// For a creation that is not a child.
    RangedFloat rotationX;
    RangedFloat rotationY{0, 360};
    RangedFloat rotationZ;
    /// With 0 it makes one attempt only.
    int respawnTime = 5;
    /// Creates every entry whose roll succeeds, not just the first.
    bool spawnMultiple = false;
    std::vector<Spawnable> spawnables;
    EventItemSpawned onItemSpawned;
    Event<> onSpawnComplete;
    /// The last that it created; the only one that it watches.
    Ref<GameObject> spawnObject;
    bool isSpawning = false;

    void QueueSpawn(float delay);

    DESCRIBE(RandomSpawner,
             FIELDS(gizmoShape, gizmoColor, gizmoBoxSize, spawnDelay, spawnRadius, safePlayerRange, spawnAsChild,
                    rotationX, rotationY, rotationZ, respawnTime, spawnMultiple, spawnables, onItemSpawned,
                    onSpawnComplete),
             AT_LEAST(spawnRadius, 0), ORDERED(spawnDelay), AT_LEAST(spawnDelay, 0), STATE(spawnObject, isSpawning),
             OPERATIONS(QueueSpawn))

private:
    void Started() override { QueueSpawn(spawnDelay.Draw()); }
    void Update() override;

    bool MaySpawn();
    Routine SpawnAfter(float delay);
    void Create(Ref<GameObject> original);

    Ref<GameObject> playerObject;
};

/// Tells the player of each creation of the `RandomSpawner` beside it.
class SpawnAnouncer : public Component {
public:
    /// "{0}" stands for the template's name.
    std::string anounceText;
    Ref<AudioSource> audioSource;
    Ref<RandomSpawner> randomSpawner;

    void OnSpawn(Ref<GameObject> original);

    DESCRIBE(SpawnAnouncer, FIELDS(anounceText), OPERATIONS(OnSpawn))

private:
    void Created() override;
};

}  // namespace reef
