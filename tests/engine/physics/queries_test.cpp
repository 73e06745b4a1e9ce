/*
 * Checks rays, lines and sphere overlaps against colliders at known places. Most tests share a row
 * of shapes along the Z axis and compare results turned into short strings; the last one compares
 * hits on a generated terrain with the terrain's own height function. No test steps the world, so
 * a query has to pick up new, moved, relayered and destroyed colliders by itself.
 */
#include "engine/physics/physics.h"
#include "engine/render/sea/terrain.h"
#include "support/world_test.h"

namespace reef {
namespace {

class QueriesTest : public WorldTest {
protected:
    // Along Z, Ghost fills 1.5 to 2.5, Mist 4 to 6, Ball 9 to 11 and Box 13 to 17. Box is 4 long
    // in X and its turn of 90 degrees lays that length along Z. The expected distances follow from
    // these faces.
    void BuildRow() {
        Build(R"(
- {name: Box, position: [0, 0, 15], rotation: [0, 90, 0], scale: [4, 1, 1], components: {BoxCollider: }}
- {name: Ball, layer: Prey, position: [0, 0, 10], scale: 2, components: {SphereCollider: }}
- {name: Mist, position: [0, 0, 5], components: {CapsuleCollider: {direction: Z, isTrigger: true}}}
- {name: Ghost, layer: IgnoreRaycast, position: [0, 0, 2], components: {SphereCollider: }}
)");
    }

    static std::string Describe(const std::optional<RaycastHit>& hit) {
        return hit ? fmt::format("{} {:.1f}", hit->collider->gameObject().name, hit->distance) : "nothing";
    }

    // Keeps the order of the query, so the expected strings fix that order too, and leaves a space
    // after the last name.
    static std::string Names(const std::vector<Ref<Collider>>& colliders) {
        std::string names;
        for (const Ref<Collider> collider : colliders) names += collider->gameObject().name + " ";
        return names;
    }
};

TEST_F(QueriesTest, RaysFindTheNearestWantedCollider) {
    BuildRow();
    // The direction is 3 long, yet the distances below are in world units: its length must not
    // scale them.
    const Ray ray{{0, 0, 0}, {0, 0, 3}};
    // Names IgnoreRaycast too, because a mask given explicitly replaces the default one, which
    // leaves that layer out.
    const LayerMask notPrey = ~LayerMask::Of({"Prey", "IgnoreRaycast"});
    EXPECT_EQ(Describe(Physics::Raycast(ray)), "Mist 4.0");
    EXPECT_EQ(Describe(Physics::Raycast(ray, 3.9f)), "nothing");
    EXPECT_EQ(Describe(Physics::Raycast(ray, 99, LayerMask::All())), "Ghost 1.5");
    EXPECT_EQ(Describe(Physics::Raycast(ray, 99, notPrey, Triggers::Ignore)), "Box 13.0");
    EXPECT_EQ(Describe(Physics::Raycast({{0, 0, 9.5f}})), "Box 3.5") << "it starts inside the ball";
    EXPECT_EQ(Describe(Physics::Raycast({{0, 0, -5000}})), "Mist 5004.0");
    // The point is 1.27 from the axis, outside the ball's radius of 1 but inside its bounding box.
    EXPECT_EQ(Describe(Physics::Raycast({{0.9f, 0.9f, 0}})), "nothing") << "only the ball's bounds are in the way";
    EXPECT_EQ(Describe(Physics::Raycast({{}, {}})), "nothing");
    // Comes from behind: Box's far face is at 17, and 30 - 17 = 13.
    EXPECT_EQ(Describe(Physics::Linecast({0, 0, 30}, {0, 0, 16})), "Box 13.0");
    EXPECT_THAT(Physics::Raycast({{0, 5, 10}, -kUp})->normal, IsNear(kUp, 0.02f));

    // Sorted from near to far, with triggers included and Ghost left out by the default mask.
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(Describe(hits[0]) + Describe(hits[1]) + Describe(hits[2]), "Mist 4.0Ball 9.0Box 13.0");
}

TEST_F(QueriesTest, AQuerySeesEveryChangeAtOnce) {
    BuildRow();
    // Mist would otherwise stop the ray at 4, in front of the ball.
    Object("Mist").SetActive(false);
    // The moves are of different sizes, since even the small one of 0.1 has to show at once.
    for (const float z : {7.0f, 7.1f, 3.0f}) {
        Object("Ball").transform().SetPosition({0, 0, z});
        EXPECT_NEAR(Physics::Raycast({})->distance, z - 1, 0.02f);
    }
    // The radius grows to 2 around z = 3, so the near side is at 1.
    Object("Ball").transform().SetLocalScale(Vector3(4));
    EXPECT_EQ(Describe(Physics::Raycast({})), "Ball 1.0");
    Object("Ball").SetLayer(LayerNamed("Rock"));
    EXPECT_EQ(Describe(Physics::Raycast({}, 99, LayerMask::Of({"Prey"}))), "nothing");
    EXPECT_EQ(Describe(Physics::Raycast({}, 99, LayerMask::Of({"Rock"}))), "Ball 1.0");
    DestroyNow(Object("Ball"));
    EXPECT_EQ(Describe(Physics::Raycast({})), "Box 13.0");
}

TEST_F(QueriesTest, ASphereGathersWhatItTouches) {
    BuildRow();
    // Mist ends at z = 6: a radius of 4.1 reaches down to 5.9 and one of 3.9 to 6.1.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 4.1f)), "Box Ball Mist ");
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 3.9f)), "Box Ball ");
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 9, ~LayerMask::Of({"Prey"}), Triggers::Ignore)), "Box Ghost ");
    // The small sphere lies wholly inside the box without reaching its surface, and still counts
    // as touching.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0.1f, 16}, 0.01f)), "Box ");
}

TEST_F(QueriesTest, TheGroundIsWhereTheTerrainSays) {
    Build(R"(
- name: Floor
  position: [-60, -30, -20]
  components: {Terrain: {size: [120, 80], heightRange: [-4, 14], hillWidth: 20}, TerrainCollider: }
)");
    const Terrain& terrain = On<Terrain>("Floor");
    for (int i = 0; i < 300; ++i) {
        // Every other ray comes straight down on a corner of the grid.
        const bool isSlanted = i % 2 == 0;
        // The floor spans -60 to 60 in X and -20 to 60 in Z, 20 more on each side than the
        // starting points. A slanted ray drifts sideways by less than 15 on its way down to the
        // lowest ground at -34, so it can't miss.
        const Vector3 from = isSlanted ? Vector3(Random::Range(-40.0f, 40.0f), 0, Random::Range(0.0f, 40.0f))
                                       : Vector3(2 * Random::Range(-20, 20), 0, 2 * Random::Range(0, 20));
        const auto hit = Physics::Raycast({from, -kUp + Random::InsideUnitSphere() * (isSlanted ? 0.4f : 0.0f)});
        ASSERT_TRUE(hit) << testing::PrintToString(from);
        EXPECT_NEAR(hit->point.y, terrain.SampleHeight(hit->point), 0.01f);
        EXPECT_GT(hit->normal.y, 0);
        // A centre 0.9 off the surface is within the radius of 1. The next one, 3 above with
        // radius 0.5, has to stay clear.
        EXPECT_EQ(Names(Physics::OverlapSphere(hit->point + hit->normal * 0.9f, 1)), "Floor ");
        EXPECT_EQ(Names(Physics::OverlapSphere(hit->point + kUp * 3.0f, 0.5f)), "");
    }
    EXPECT_FALSE(Physics::Raycast({{0, -50, 0}, kUp})) << "it starts in the ground";
    // Just past the floor's edge at x = 60.
    EXPECT_FALSE(Physics::Raycast({{61, 0, 0}, -kUp}));
}

}  // namespace
}  // namespace reef
