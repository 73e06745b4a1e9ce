#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// Keeps one object of its list at its point.
class GenericSpawner : public Component {
public:
    std::string spawnName = "Tiger I";
    // How a level editor would mark it.
    Color gizmoColor = Color::magenta;
    float gizmoScale = 1;
    RangedFloat spawnDelay{0, 1};
    bool respawnable = false;
    bool spawnAsChild = true;
    bool spawnIsKinematic = true;
    std::vector<Ref<GameObject>> spawnables;
    Ref<GameObject> spawnedObjectInstance;
    /// Also stays set for good once the object of a spawner that is not respawnable is gone.
    bool spawning = false;

    void InvokeRespawn() { CallAfter(spawnDelay.Draw(), &GenericSpawner::NewSpawn); }
    void NewSpawn();

    DESCRIBE(GenericSpawner,
             FIELDS(spawnName, gizmoColor, gizmoScale, spawnDelay, respawnable, spawnAsChild, spawnIsKinematic,
                    spawnables),
             ORDERED(spawnDelay), AT_LEAST(spawnDelay, 0), STATE(spawnedObjectInstance, spawning),
             OPERATIONS(InvokeRespawn, NewSpawn))

private:
    void Started() override;
    void Update() override;
};

}  // namespace reef
