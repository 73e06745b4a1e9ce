#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace reef {

class PlayerManager;
class Terrain;

/// Fills the box of its collider with wanderers while the player is near. Only a kill frees a place.
class Spawner : public Component {
public:
    std::vector<Ref<GameObject>> _prefabs;
    /// Above the terrain.
    float _minHeight = 0;
    RangedFloat _spawnDelay{1, 3};
    int _spawnCap = 10;
    /// It works while the player is nearer than this.
    float _minPlayerSpawnDistance = 10;
    Ref<Terrain> _terrain;
    Ref<Transform> _water;
    std::vector<Ref<GameObject>> spawnedObjects;
    Bounds colliderBounds;
    int _spawnCount = 0;
    /// Holds the spawning off.
    bool _isVisible = false;

    bool IsSpawning() const { return _spawnRoutine.isRunning(); }
    void StartSpawning();
    void StopSpawning() { _spawnRoutine.Stop(); }
    /// Forgets one of its creatures.
    void OnDespawn(Ref<GameObject> creature);
    Vector3 GetRandomPosition() const;

    DESCRIBE(Spawner,
             FIELDS(_prefabs, _minHeight, _spawnDelay, _spawnCap, _minPlayerSpawnDistance, _terrain, _water,
                    _isVisible),
             ORDERED(_spawnDelay), AT_LEAST(_spawnDelay, 0), AT_LEAST(_spawnCap, 0),
             AT_LEAST(_minPlayerSpawnDistance, 0), STATE(spawnedObjects, _spawnCount), PROPERTIES(IsSpawning),
             OPERATIONS(StartSpawning, StopSpawning, OnDespawn))

private:
    void Created() override;
    void Started() override;

    Routine WatchPlayer();
    Routine KeepSpawning();
    void SpawnCreature();

    Task _spawnRoutine;
    Ref<PlayerManager> playerManager;
};

}  // namespace reef
