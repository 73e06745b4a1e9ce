#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Terrain;

/// Keeps the water around its owner stocked: it places schools nearby, one in each pass, and removes those that
/// are left behind. They become its children, so it should not move itself.
class OpenWorldSpawner : public Component {
public:
    /// A template with a `ShoalManager`.
    struct Spawnable {
        Ref<GameObject> gameObject;

        DESCRIBE(Spawnable, FIELDS(gameObject))
    };

    /// Clearing it ends the spawning and the despawning.
    bool isSpawnPoolActive = true;
    /// When left empty: its parent, or at the top level the player.
    Ref<Transform> ownerTransform;
    RangedFloat spawnDistance{10, 20};
    int despawnDistance = 80;
    int spawnPoolSize = 25;
    LayerMask terrainLayer;
    std::vector<Spawnable> spawnableObjects;
    /// Oldest first.
    std::vector<Ref<GameObject>> spawnedObjects;
    /// Seconds between two passes.
    float monitorPollRate = 0.5f;
    /// The last that was found below a new place.
    Ref<Terrain> terrain;

    DESCRIBE(OpenWorldSpawner,
             FIELDS(isSpawnPoolActive, ownerTransform, spawnDistance, despawnDistance, spawnPoolSize, terrainLayer,
                    spawnableObjects, monitorPollRate),
             ORDERED(spawnDistance), AT_LEAST(spawnDistance, 0), AT_LEAST(despawnDistance, 0),
             BETWEEN(spawnPoolSize, 0, 1000), FILLED(spawnableObjects), AT_LEAST(monitorPollRate, 0.001),
             STATE(spawnedObjects, terrain))

private:
    void CheckData(const DataCheck& check) const override;
    void Created() override;
    void Enabled() override { monitorSpawners = StartRoutine(MonitorSpawnPool()); }
    void Disabled() override { monitorSpawners.Stop(); }

    Routine MonitorSpawnPool();
    Routine PlaceSchool();
    Routine Sweep();
    Vector3 DrawOffset() const;
    void LookForTerrainBelow(Vector3 origin);
    bool IsLeftBehind(const GameObject& school) const;
    void Despawn(GameObject& school) const;
    void RescueMarker(const GameObject& carrier) const;

    Task monitorSpawners;
};

}  // namespace reef
