#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Terrain;

/// A school: it creates its fish, and gives them a new goal to swim to every few seconds.
class ShoalManager : public Component {
public:
    /// The most fish in one school, since every fish looks at every other.
    static constexpr int kLargestShoal = 200;
    /// The clearance that fish keep above the ground.
    static constexpr float terrainOffset = 1;

    Ref<GameObject> fishPrefab;
    bool spawnAsChildren = true;
    bool repopulateWhenEmpty = false;
    Vector3 goal1;
    Vector3 goal2;
    Vector3 goalActual;
    /// The height that its fish stay under. Goals lie high, so they gather about 2 below it.
    int waterLevel = 0;
    /// How far from the school's object fish and goals may lie.
    Vector3 shoalVolume{5};
    /// Seconds to the next goal. Until the first, the fish swim toward the origin.
    float timer = 5;
    RangedInt shoalCountRange{3, 5};
    float respawnTime = 30;
    std::vector<Ref<GameObject>> allFish;
    float minSpeed = 1;
    float maxSpeed = 1.5f;
    /// A school that has one fills itself whenever it is enabled.
    Ref<Terrain> terrain;
    bool isRespawning = false;
    /// Of the last fill.
    int shoalCount = 0;

    /// Creates the fish. A school that reaches into the ground disbands.
    void Initialize(Ref<Terrain> ground);
    void NewGoal();
    /// Destroys the school, and all its fish but those that something else has taken hold of.
    void Disband();

    DESCRIBE(ShoalManager,
             FIELDS(fishPrefab, spawnAsChildren, repopulateWhenEmpty, waterLevel, shoalVolume, timer, shoalCountRange,
                    respawnTime, minSpeed, maxSpeed, terrain),
             AT_LEAST(timer, 0), AT_LEAST(respawnTime, 0), AT_LEAST(minSpeed, 0), AT_LEAST(maxSpeed, 0),
             ORDERED(shoalCountRange), BETWEEN(shoalCountRange, 0, kLargestShoal),
             STATE(goal1, goal2, goalActual, allFish, isRespawning, shoalCount),
             OPERATIONS(Initialize, NewGoal, Disband), AT_LEAST(shoalVolume, 0))

private:
    void CheckData(const DataCheck& check) const override;
    void Enabled() override { Refill(); }
    void Update() override;

    void Refill();
    void SinkBelowSurface();
    void CreateFish(Vector3 point);
    Vector3 DrawGoal() const;
};

}  // namespace reef
