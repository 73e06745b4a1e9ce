/*
 * Runs the spawners and the wandering creature in a simulated world and checks the outcome. The
 * fixture registers small prefabs as data files, which the scenes and spawner fields then name by
 * path. A test builds its scene from YAML or with Make, lets simulated time pass and then counts
 * objects by tag or reads positions. Distances to the player, the order of destroying and
 * switching, and the time run between checks decide what is expected, so they have to be changed
 * together.
 */
#include <set>

#include "engine/physics/rigidbody.h"
#include "game/actors/actor_world.h"
#include "game/actors/spawners/advanced_spawner.h"
#include "game/actors/spawners/generic_spawner.h"
#include "game/actors/spawners/random_spawner.h"
#include "game/actors/spawners/spawner.h"
#include "game/actors/spawners/wander_3d.h"
#include "game/core/state/game_manager.h"
#include "game/ui/messages/osm_machine.h"
#include "support/player_record.h"

namespace reef {
namespace {

class SpawnersTest : public ActorWorld {
protected:
    // The apple has no gravity, so it stays wherever a spawner or a push sends it. The pear keeps
    // default physics and carries a LifeTime, so it lasts in place only if its spawner takes care
    // of both.
    SpawnersTest() {
        ProvideDataFile("templates/test/apple",
                        "{name: Apple, tag: Apple, components: {Rigidbody: {useGravity: false}}}");
        ProvideDataFile("templates/test/pear", "{name: Pear, tag: Pear, components: {Rigidbody: , LifeTime: }}");
        ProvideDataFile("templates/test/wanderer", R"(
template: templates/test/prey
components: {Rigidbody: {isKinematic: false, freezeRotation: true}, Wander3D: {}})");
        AddPlayerRecord();
    }

    static std::size_t Count(std::string_view tag) { return FindObjectsWithTag(tag).size(); }

    RandomSpawner& RandomSpawnerAt(float x, std::string_view fields) {
        auto& spawner = Make<RandomSpawner>(fields);
        // The position is set before the caller lets any time pass, so the spawner first weighs
        // its distance to the player from the place the case asks for.
        spawner.transform().SetPosition({x, 0, 0});
        return spawner;
    }
};

TEST_F(SpawnersTest, AVolumeFillsWhileThePlayerIsNearAndOnlyAKillFreesAPlace) {
    // At z 90 the player is 90 from the centre of the volume and 70 from its near face, beyond the
    // 60 allowed by either measure. At z 50 both distances are below 60.
    TarvoActor& player = Spawn("player", "position: [0, 0, 90]");
    Build(R"(
- {name: Ground, position: [-50, 0, -50], components: {Terrain: {heightRange: [4, 4]}}}
- name: Volume
  components:
    BoxCollider: {size: [40, 2, 40]}
    Spawner: {_prefabs: [templates/test/prey], _spawnCap: 3, _minPlayerSpawnDistance: 60, _terrain: Ground, _minHeight: 2})");
    const Spawner& spawner = On<Spawner>("Volume");
    RunFor(5);
    EXPECT_EQ(Count("enemy"), 0u);

    player.transform().SetPosition({0, 0, 50});
    RunFor(20);
    ASSERT_EQ(Count("enemy"), 3u);
    // The ground is flat at height 4 and _minHeight adds 2, which gives 6.
    for (const Ref<GameObject> creature : spawner.spawnedObjects) EXPECT_EQ(creature->transform().position().y, 6);

    // Plain destruction leaves the place taken, so the count stays at 2 although the cap is 3.
    Destroy(spawner.spawnedObjects[0]);
    RunFor(5);
    EXPECT_EQ(Count("enemy"), 2u);
    TarvoActor& victim = *spawner.spawnedObjects[1]->GetComponent<TarvoActor>();
    // The hit has to come before the destruction, because the kill is what frees the place. One
    // creature goes and one replaces it, so the count is 2 again.
    Hit(victim, 100);
    Destroy(victim.gameObject());
    RunFor(5);
    EXPECT_EQ(Count("enemy"), 2u);
}

TEST_F(SpawnersTest, AWandererHoldsItsSpeedAndStaysUnderWaterAndNearHome) {
    Build(R"(
- {name: Surface, position: [0, 10, 0]}
- {template: templates/test/wanderer, position: [0, 9.5, 0], components: {Wander3D: {_water: Surface, _bounds: 15}}})");
    const Ref<Wander3D> wanderer = FindComponent<Wander3D>();
    const Transform& body = wanderer->transform();
    Step(4);
    // It starts at 9.5, only half a unit below the surface at 10, and has to be pushed down to
    // about 9 within four frames.
    EXPECT_LE(body.position().y, 9.01f);
    std::set<int> quadrants;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        ASSERT_LT(body.position().y, 10);
        // The limit is looser than _bounds, 28 against 15, since the creature needs room to turn
        // round after it leaves its area.
        ASSERT_LT(Length(body.position() - Vector3(0, 9.5f, 0)), 28);
        ASSERT_NEAR(Length(body.GetComponent<Rigidbody>()->velocity), 5, 0.01f);
        // Headings are reduced to quarter-turn numbers. Four different ones prove that it does not
        // just circle through a narrow range of directions.
        quadrants.insert(ToInt(body.eulerAngles().y / 90));
    }
    EXPECT_GE(quadrants.size(), 4u);

    wanderer->ForceLook({0, 90, 0});
    body.SendMessage("AddedToDamagePool");
    Step();
    // The rotation is sampled one frame after the message. A forced turn that was still running
    // would move it by more than a degree in the next two seconds.
    const Quaternion seizedAt = body.rotation();
    RunFor(2);
    EXPECT_LT(Angle(body.rotation(), seizedAt), 1) << "its forced turn ends with it";
}

TEST_F(SpawnersTest, AWandererPullsUpFromEnemiesAndLosesPartsToABite) {
    // The rock is a trigger, so it can be noticed but cannot stop the creature by contact. Fin
    // fills all eight hideObjects entries, so whichever of them a bite takes, it is the fin that
    // disappears.
    Build(R"(
- {name: Rock, tag: Enemy, position: [0, 0, 3], components: {BoxCollider: {isTrigger: true, size: [50, 50, 1]}}}
- {template: templates/test/wanderer, children: [{name: Fin}], components: {Wander3D: {hideObjects: [Fin, Fin, Fin, Fin, Fin, Fin, Fin, Fin]}}})");
    const Ref<Wander3D> wanderer = FindComponent<Wander3D>();
    // A forward.y above 0.9 means a climb steeper than about 64 degrees.
    EXPECT_TRUE(RunUntil([&] { return wanderer->transform().forward().y > 0.9f; }, 2));
    EXPECT_TRUE(Object("Fin").activeSelf());

    // At speed 5 the wanderer gets at most about 10 units away in 2 seconds, so a radius of 50
    // around the origin is sure to reach it.
    Build("[{name: BiteTrigger, tag: Player, components: {SphereCollider: {isTrigger: true, radius: 50}}}]");
    Step(3);
    EXPECT_FALSE(Object("Fin").activeSelf());
}

TEST_F(SpawnersTest, AWandererOutOfItsAreaGetsPastWhatLiesOnItsWayBack) {
    // A ray that has strayed 2.5 m beyond its area turns straight back, time after time, into what lies between.
    const struct {
        // The name is also used to destroy the obstacle afterwards. The spire's position is
        // relative to the floor: -100 + 122 = 22 and -100 + 100.3 = 0.3, the same x and z as the
        // boulder. Both therefore stand between the ray at x 24.5 and its home.
        std::string_view name, yaml;
    } obstacles[] = {
        {"Floor", R"(
- name: Floor
  position: [-100, 0, -100]
  components: {Terrain: {size: [200, 200], heightRange: [0, 0]}, TerrainCollider: }
  children:
    - name: Floor Spire
      layer: Rock
      position: [122, 0, 100.3]
      scale: 2
      components:
        CapsuleCollider: {center: [0, 0.3, 0], radius: 1.3, height: 2.6}
        CapsuleCollider#2: {center: [0, 2.1, 0], radius: 1, height: 4})"},
        {"Boulder", "[{name: Boulder, position: [22, 5, 0.3], components: {SphereCollider: {radius: 2}}}]"},
    };
    for (const auto& [name, yaml] : obstacles) {
        Build(yaml);
        const Ref<Wander3D> ray =
            Build("[{template: templates/creatures/ray, position: [0, 5, 0]}]").GetComponent<Wander3D>();
        // The ray spends its first frame at home, before the move puts it outside its area.
        Step();
        ray->transform().SetPosition({24.5f, 5, 0});
        ray->transform().SetEulerAngles({0, -90, 0});
        int stillFor = 0;
        bool isBack = false;
        for (int seconds = 0; seconds < 40; seconds += 2) {
            const Vector3 before = ray->transform().position();
            RunFor(2);
            // Progress is net movement over two seconds, so a ray that jitters against the
            // obstacle counts as still.
            if (Distance(ray->transform().position(), before) < 1) stillFor += 2;
            isBack = isBack || !ray->OutOfBounds();
        }
        EXPECT_EQ(stillFor, 0) << name;
        EXPECT_TRUE(isBack) << name;
        // Both go before the next case, whose obstacle stands on the same spot.
        DestroyNow(ray->gameObject());
        DestroyNow(Object(name));
    }
}

TEST_F(SpawnersTest, ARandomSpawnerCreatesWhatItsChancesAndItsPlaceAllow) {
    constexpr std::string_view kBoth =
        "spawnables: [{prefab: templates/test/apple, spawnChance: 1}, {prefab: templates/test/pear, spawnChance: 1}]";
    const struct {
        float x;
        std::string_view fields;
        std::size_t apples, pears;
    } cases[] = {
        {40, "", 1, 0},
        {40, "spawnMultiple: true", 1, 1},
        {20, "", 0, 0},
        {20, "safePlayerRange: 0", 1, 0},
        {0, "safePlayerRange: 0", 0, 0},
        {0, "safePlayerRange: 0, respawnTime: 0", 1, 0},
    };
    Spawn("player");
    for (const auto& [x, fields, apples, pears] : cases) {
        const RandomSpawner& spawner = RandomSpawnerAt(x, fmt::format("{}, {}", kBoth, fields));
        RunFor(2);
        EXPECT_EQ(Count("Apple"), apples) << x << fields;
        EXPECT_EQ(Count("Pear"), pears) << x << fields;
        // What was spawned has to go with its spawner, or the third case would still count the
        // apple of the second.
        DestroyNow(spawner.gameObject());
    }
}

TEST_F(SpawnersTest, ARandomSpawnerRefillsOnceThePlayerHasLeftAndItsAnnouncerTellsOfIt) {
    TarvoActor& player = Spawn("player");
    // The machine is disabled so that the message stays in the queue to be read.
    Make<OSMMachine>("enabled: false");
    Build(R"(
- name: Tree
  position: [40, 0, 0]
  components:
    RandomSpawner: {spawnables: [{prefab: templates/test/apple, spawnChance: 1}]}
    SpawnAnouncer: {anounceText: "An {0}!"})");
    RunFor(2);
    ASSERT_EQ(OSMMachine::OSMQueue().size(), 1u);
    EXPECT_EQ(OSMMachine::OSMQueue()[0].message, "An Apple!");

    // The tree is now only 10 away, so the ten seconds that follow must not count towards the
    // refill.
    player.transform().SetPosition({30, 0, 0});
    Destroy(FindObjectWithTag("Apple"));
    RunFor(10);
    player.transform().SetPosition({});
    // The refill takes about 5 seconds from the moment the player leaves: nothing at 4.8, an apple
    // at 5.2.
    RunFor(4.8f);
    EXPECT_EQ(Count("Apple"), 0u);
    RunFor(0.4f);
    EXPECT_EQ(Count("Apple"), 1u);
}

TEST_F(SpawnersTest, AGenericSpawnerKeepsItsObjectAndReplacesItOnlyWhenRespawnableAndSwitchedOn) {
    auto& manager = Make<GameManager>();
    const auto& lasting =
        Make<GenericSpawner>("spawnables: [templates/test/pear], respawnable: true, spawnName: Fruit");
    const auto& once = Make<GenericSpawner>("spawnables: [templates/test/apple]");
    RunFor(1.1f);
    const Ref<GameObject> pear = lasting.spawnedObjectInstance;
    RunFor(5);
    ASSERT_TRUE(pear) << "its lifetime is removed";
    EXPECT_EQ(pear->name, "Fruit");
    EXPECT_EQ(pear->transform().position(), Vector3()) << "it is kinematic";

    // Spawning is switched off before the objects are destroyed, otherwise the pear could be
    // replaced before the count.
    manager.EnableSpawnpoints(false);
    Destroy(pear);
    Destroy(once.spawnedObjectInstance);
    RunFor(2);
    EXPECT_EQ(Count("Pear"), 0u);
    manager.EnableSpawnpoints(true);
    RunFor(2);
    EXPECT_EQ(Count("Pear"), 1u);
    EXPECT_EQ(Count("Apple"), 0u);
}

TEST_F(SpawnersTest, AnAdvancedSpawnerPopsOneBatchOutwardEachTimeItIsEnabled) {
    auto& spawner = Make<AdvancedSpawner>(
        "popForce: 500, spawnableObjects: [{objectToSpawn: templates/test/apple, spawnChance: 1}, "
        "{objectToSpawn: templates/test/pear, spawnChance: 1, distanceBased: true}]");
    RunFor(1);
    // Without gravity the apple does not fall back, so its height shows the push alone.
    EXPECT_GT(FindObjectWithTag("Apple")->transform().position().y, 2);
    spawner.SetEnabled(true);
    // The second batch appears within the call, with no frame in between. The pear's chance is
    // also 1, but its entry is distanceBased and this test spawns no player.
    EXPECT_EQ(Count("Apple"), 2u);
    EXPECT_EQ(Count("Pear"), 0u);
}

}  // namespace

}  // namespace reef
