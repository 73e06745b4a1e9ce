#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// Pops a batch of objects out of its point each time it is enabled, as a wreck spills its loot.
class AdvancedSpawner : public Component {
public:
    /// A template and its chance, 0 to 1.
    struct SpawnableObject {
        Ref<GameObject> objectToSpawn;
        float spawnChance = 0;
        /// Such an entry has no chance: there is no distance to base one on.
        bool distanceBased = false;
        float distanceMultiplier = 0.1f;

        DESCRIBE(SpawnableObject, FIELDS(objectToSpawn, spawnChance, distanceBased, distanceMultiplier),
                 BETWEEN(spawnChance, 0, 1), AT_LEAST(distanceMultiplier, 0))
    };

    // How a level editor would mark it.
    Color gizmoColor = Color::magenta;
    float gizmoScale = 1;
    float popForce = 10;
    float popRadius = 1;
    float verticalOffset = 1;
    bool spawnOnEnable = true;
    bool disableAfterSpawn = true;
    std::vector<SpawnableObject> spawnableObjects;

    void SpawnObjects();

    DESCRIBE(AdvancedSpawner,
             FIELDS(gizmoColor, gizmoScale, popForce, popRadius, verticalOffset, spawnOnEnable, disableAfterSpawn,
                    spawnableObjects),
             AT_LEAST(popRadius, 0), OPERATIONS(SpawnObjects))

private:
    void Enabled() override;

    void Pop(Ref<GameObject> original) const;
};

}  // namespace reef
