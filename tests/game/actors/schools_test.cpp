/*
 * Tests schools of fish from spawning to removal, and the spawner that keeps a pool of them around
 * the player. A manager places its fish in a box below the water, steers them, and may refill or
 * disband. The spawner replaces schools that the player has left behind. One data set with flat
 * ground and a water level of 30 serves both fixtures, and a final test covers prey that shrinks
 * as it is eaten.
 */
#include <set>

#include "engine/render/sea/terrain.h"
#include "game/actors/actor_world.h"
#include "game/actors/schools/open_world_spawner.h"
#include "game/actors/schools/shoal.h"
#include "game/actors/schools/shoal_manager.h"
#include "game/player/shark/shark_world.h"
#include "game/player/targeting/target_marker.h"

namespace reef {
namespace {

/// Level ground at a height of 0, from -200 to 200.
void ProvideSchoolData() {
    // The terrain starts at its corner, so -200 with a size of 400 centres it on the origin.
    ProvideDataFile("templates/test/ground", R"(
name: Ground
layer: Terrain
position: [-200, 0, -200]
components: {Terrain: {size: [400, 400], spacing: 20}, TerrainCollider: {}})");
    ProvideDataFile("templates/test/fish", "{name: Fish, components: {Shoal: {rotSpeed: 3}}}");
    // The fish are not children of the school, so destroying the school does not take them along.
    // The test of the orphaned fish depends on this.
    ProvideDataFile("templates/test/school", R"(
name: School
components: {ShoalManager: {fishPrefab: templates/test/fish, waterLevel: 30, spawnAsChildren: false}})");
}

int FishCount() { return static_cast<int>(FindComponents<Shoal>().size()); }

// Puts the ground in place before any school is made, because School hands the active terrain to
// Initialize.
class SchoolTest : public WorldTest {
protected:
    SchoolTest() {
        ProvideSchoolData();
        Build("[{template: templates/test/ground}]");
    }

    // The extra fields are merged over the template's own. A school that disbands during
    // Initialize can still be returned here, and its reference becomes empty after the next frame.
    Ref<ShoalManager> School(float height, std::string_view fields = {}) {
        const Ref<ShoalManager> school =
            Build(fmt::format("[{{template: templates/test/school, position: [50, {}, 50], "
                              "components: {{ShoalManager: {{{}}}}}}}]",
                              height, fields))
                .GetComponent<ShoalManager>();
        school->Initialize(Terrain::Active());
        return school;
    }
};

// A school asked for at 90 is brought down to 27.5, just below the surface at 30. Its box reaches
// 5 to each side, but the top is cut off at the surface, so the fish lie between 22.5 and 30.
TEST_F(SchoolTest, FillsItsVolumeBelowTheSurfaceOrDisbandsInTheGround) {
    std::set<int> counts;
    for (int i = 0; i < 30; ++i) {
        const Ref<ShoalManager> school = School(90);
        EXPECT_EQ(school->transform().position().y, 27.5f);
        counts.insert(static_cast<int>(school->allFish.size()));
        for (const Ref<GameObject> fish : school->allFish) {
            EXPECT_TRUE(Bounds::Between({45, 22.5f, 45}, {55, 30, 55}).Contains(fish->transform().position()));
        }
        // Clears the fish before the next round, so that none are left over when the total is
        // expected to be 0 at the end.
        school->Disband();
    }
    // The size is random, and 30 schools make it very likely that both 3 and 4 turn up.
    EXPECT_THAT(counts, testing::ElementsAre(3, 4));

    const Ref<ShoalManager> buried = School(0.5f, "shoalVolume: 0.2");
    Step();
    EXPECT_FALSE(buried);
    EXPECT_EQ(FishCount(), 0);
}

// The fish first turns toward the world's origin, and only later toward a goal near its school at
// (50, 50).
TEST_F(SchoolTest, FishHeadForTheOriginThenRiseToTheSchoolsGoalAndStayUnderWater) {
    const Ref<ShoalManager> school = School(15);
    const Transform& fish = school->allFish[0]->transform();
    RunFor(4.5f);
    EXPECT_LT(Angle(fish.forward(), -fish.position()), 5);

    float highest = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        // Tracked in every frame, since a brief rise above the surface would not show in the final
        // position.
        highest = std::max(highest, fish.position().y);
    }
    EXPECT_NEAR(highest, 28.5f, 0.5f);
    EXPECT_LT(Distance(Vector2(fish.position().x, fish.position().z), Vector2(50)), 10);
}

// A school has at least three fish, so the first two can be used for the two cases. The seized one
// loses its swimming component, and the orphan keeps its place once the school is gone.
TEST_F(SchoolTest, AFishStopsWhenItIsSeizedOrItsSchoolIsGone) {
    const Ref<ShoalManager> school = School(15);
    const Ref<GameObject> seized = school->allFish[0];
    const Ref<GameObject> orphan = school->allFish[1];
    Step();
    seized->SendMessage("AddedToDamagePool");
    Destroy(school->gameObject());
    Step();

    // Recorded one frame after the removal, so that any last movement in that frame is not
    // counted.
    const Vector3 place = orphan->transform().position();
    RunFor(1);
    EXPECT_FALSE(seized->GetComponent<Shoal>());
    EXPECT_EQ(orphan->transform().position(), place);
}

// Two schools differ only in whether they refill. After 3 seconds, longer than the respawn time of
// 2, the single fish left in the first must still be alone, and the emptied second must stay
// empty.
TEST_F(SchoolTest, RefillsOnlyWhenAskedToAndAfterItsLastFishIsGone) {
    const Ref<ShoalManager> refilling = School(15, "repopulateWhenEmpty: true, respawnTime: 2");
    const Ref<ShoalManager> plain = School(15, "respawnTime: 2");
    for (const Ref<GameObject> fish : plain->allFish) Destroy(fish);
    while (refilling->allFish.size() > 1) {
        Destroy(refilling->allFish.back());
        // The loop depends on destroyed fish leaving the list, and these frames give the school
        // time to drop them.
        Step(2);
    }
    RunFor(3);
    ASSERT_EQ(FishCount(), 1);

    Destroy(refilling->allFish.back());
    // Just short of the 2 seconds, so the refill must not have come yet.
    RunFor(1.9f);
    EXPECT_EQ(FishCount(), 0);
    RunFor(5);
    EXPECT_EQ(FishCount(), refilling->shoalCount);
}

// The shark's controller is off so that the shark stays where the test puts it. No ground is built
// here, because the tests need to see what the spawner does without it.
class OpenWorldTest : public SharkWorld {
protected:
    OpenWorldTest() {
        ProvideSchoolData();
        AddShark();
        controller->SetEnabled(false);
        shark->transform().SetPosition({0, 15, 0});
        spawner = Make<OpenWorldSpawner>(
            "spawnPoolSize: 4, monitorPollRate: 0.1, terrainLayer: [Terrain], "
            "spawnableObjects: [{gameObject: templates/test/school}]");
    }

    Ref<OpenWorldSpawner> spawner;
};

// Schools appear 10 to 20 units from the shark. Moving it to x = 150 leaves the first pool behind,
// which then has to be replaced by four schools at the new place.
TEST_F(OpenWorldTest, KeepsItsPoolAroundThePlayerAndLeavesNoFishBehind) {
    RunFor(1);
    EXPECT_THAT(spawner->spawnedObjects, testing::IsEmpty()) << "there is no ground yet";

    Build("[{template: templates/test/ground}]");
    RunFor(5);
    ASSERT_EQ(spawner->spawnedObjects.size(), 4u);
    for (const Ref<GameObject> school : spawner->spawnedObjects) {
        EXPECT_NEAR(Distance(school->transform().position(), shark->transform().position()), 15, 5);
    }

    // A copy of the list, because the school that owns it is removed further down.
    const std::vector<Ref<GameObject>> fish = spawner->spawnedObjects[0]->GetComponent<ShoalManager>()->allFish;
    // Attached before the shark moves, so this fish travels along and must survive the removal of
    // its school.
    fish[0]->transform().SetParent(shark->transform());
    const Ref<GameObject> reticle = Instantiate(LoadTemplate("templates/player/reticle"), {fish[1]->transform()});
    shark->transform().SetPosition({150, 15, 0});
    RunFor(5);

    EXPECT_TRUE(fish[0]) << "it is in the jaws";
    EXPECT_FALSE(fish[1]);
    EXPECT_FALSE(reticle->activeSelf());
    // The reticle was a child of a fish that has been removed. It has to be handed back to its
    // owner first, or it would be destroyed together with the fish.
    EXPECT_EQ(reticle->transform().parent(), aim->volumeSource);
    EXPECT_EQ(spawner->spawnedObjects.size(), 4u);
    for (const Ref<Shoal> other : FindComponents<Shoal>()) EXPECT_GT(other->transform().position().x, 100);
}

// The spawner polls every 0.1 seconds, so one second would hold several messages if the loop did
// not end. The ground comes afterwards to show that the spawning does not start again.
TEST_F(OpenWorldTest, EndingThePoolIsLoggedOnceAndEndsTheSpawning) {
    // The message is logged as an error, which this test expects.
    AllowErrors("MonitorSpawnPool:EXIT");
    spawner->isSpawnPoolActive = false;
    RunFor(1);
    Build("[{template: templates/test/ground}]");
    RunFor(2);
    EXPECT_EQ(Logged("MonitorSpawnPool:EXIT"), 1);
    EXPECT_EQ(FishCount(), 0);
}

using EatenPreyTest = ActorWorld;

// A bite of 4 out of 10 moves 0.4 along a curve that falls from 1 to 0, giving a scale of 0.6 on x
// and z, while y is left out. The prey sinks by 0.125 for the bite and not again in the frames
// that follow.
TEST_F(EatenPreyTest, ShrinksOnItsChosenAxesAndSinksOnceForEachBite) {
    TarvoActor& prey = Spawn("prey", "components: {TransformWhenEaten: {scaleCurve: [[0, 1], [1, 0]], scaleY: false}}");
    Step(5);
    EXPECT_EQ(prey.transform().position(), Vector3());
    Hit(prey, 4);
    Step(5);
    EXPECT_THAT(prey.transform().localScale(), IsNear(Vector3(0.6f, 1, 0.6f), 0.001f));
    EXPECT_EQ(prey.transform().position(), Vector3(0, -0.125f, 0));
}

}  // namespace

}  // namespace reef
