/*
 * Builds a terrain with a navigation mesh and sends an agent, Crab, across it. Most tests use a
 * small floor with a rock in the middle, made by BuildFloor, and check where the mesh ends and how
 * the agent moves around the hole. The last one plans many random trips over a large floor and
 * judges the paths as a whole. The mesh lives and dies with the Floor object.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/sea/terrain.h"
#include "support/world_test.h"

namespace reef {
namespace {

constexpr const char* kCarved = "NavMeshObstacle: {radius: 8, height: 20, carve: true}";

class NavigationTest : public WorldTest {
protected:
    /// With a rock of radius 8 in the middle, as these components on the layer Rock make it.
    void BuildFloor(std::string_view obstacle) {
        // The floor lies between -20 and -16, well below a height of 0, where the agent is placed.
        Build(fmt::format(R"(
- {{name: Floor, position: [-50, -20, -50], components: {{Terrain: {{heightRange: [0, 4]}}, NavMesh: {{carvedLayers: [Rock]}}}}}}
- {{name: Rock, layer: Rock, position: [0, -18, 0], components: {{{}}}}}
- {{name: Crab, position: [-20, 0, 0], components: {{NavMeshAgent: {{speed: 5, baseOffset: 2, stoppingDistance: 3}}}}}}
)",
                          obstacle));
    }

    NavMeshAgent& agent() { return On<NavMeshAgent>("Crab"); }
    float GroundAt(Vector3 point) { return On<Terrain>("Floor").SampleHeight(point); }
    // The rock stands at x = z = 0, so the distance from it is the length of the flat position.
    static float FromTheRock(Vector3 point) { return Length(Vector2(point.x, point.z)); }
};

TEST_F(NavigationTest, SamplingGivesTheGroundBelowOrTheNearestEdge) {
    // Nothing has been built yet, so there is no mesh to find, however far the search reaches.
    EXPECT_FALSE(NavMesh::SamplePosition({}, 100));
    BuildFloor(kCarved);

    const Vector3 above(20.3f, 0, -11.7f);
    EXPECT_THAT(NavMesh::SamplePosition(above, 100).value(), IsNear(Vector3(above.x, GroundAt(above), above.z), 1e-3f));
    // The ground is at least 16 below this point, so a reach of 10 finds nothing.
    EXPECT_FALSE(NavMesh::SamplePosition(above, 10));
    // The point is inside the rock. The nearest edge of the mesh is about 9 from the centre, a
    // little outside the radius of 8.
    EXPECT_NEAR(FromTheRock(NavMesh::SamplePosition({1, 0, 0}, 100).value()), 9, 1.1f);
    EXPECT_NEAR(NavMesh::SamplePosition({5000, 0, 0}, 1e9f).value().x, 49, 1.1f);
}

TEST_F(NavigationTest, AnAgentGoesAroundAnObstacleAndStopsShortOfItsGoal) {
    // The flag says whether the rock cuts a hole into the mesh. If it does, the planned path bends
    // and has more than two corners. If not, the path runs straight through and the agent has to
    // steer clear on its way.
    const std::pair<const char*, bool> rocks[] = {
        {kCarved, true},
        {"NavMeshObstacle: {radius: 8, height: 20, carve: false}", false},
        // Cut out as far as its bounds reach, and so farther.
        {"SphereCollider: {radius: 8}", true},
    };
    for (const auto& [rock, carve] : rocks) {
        // Each rock needs a fresh world, or the objects of the round before would still be there.
        Restart();
        BuildFloor(rock);
        ASSERT_TRUE(agent().SetDestination({20, 0, 0}));
        EXPECT_EQ(agent().corners().size() > 2, carve) << rock;

        Vector3 position;
        // At speed 5, 14 seconds are enough for 70 units, ample for the 40 between start and goal
        // with the detour.
        for (int frame = 0; frame < 14 * 60; ++frame) {
            Step();
            position = agent().transform().position();
            // The limits are checked on each frame and not just at the end, so a short cut through
            // the rock cannot go unnoticed.
            ASSERT_GT(FromTheRock(position), 7.9f);
            // The baseOffset of 2 keeps the agent that far above the ground at its own spot.
            ASSERT_NEAR(position.y, GroundAt(position) + 2, 1e-3f);
            ASSERT_LE(Length(agent().velocity()), 5.001f);
        }
        // The stoppingDistance of 3 is measured on the flat, without the height.
        EXPECT_NEAR(Distance(Vector2(position.x, position.z), Vector2(20, 0)), 3, 0.05f);
        EXPECT_GT(agent().transform().forward().x, 0.7f);
    }
}

TEST_F(NavigationTest, AnAgentCanLeaveTheMovingToItsOwner) {
    BuildFloor(kCarved);
    // The agent goes on simulating in nextPosition() but leaves the transform alone. Two seconds
    // at speed 5 cover up to 10 units, so more than 7 allows for getting up to speed.
    agent().updatePosition = false;
    agent().SetDestination({-20, 0, 30});
    RunFor(2);
    EXPECT_EQ(agent().transform().position(), Vector3(-20, 0, 0));
    EXPECT_GT(agent().nextPosition().z, 7);

    // The given point is in the middle of the rock, so the agent ends up at the edge of the mesh
    // instead.
    agent().SetNextPosition({0, 0, 0});
    EXPECT_GT(FromTheRock(agent().nextPosition()), 7.9f) << "it cannot be pushed off the mesh";

    DestroyNow(Object("Floor"));
    Step();
    // With the floor gone, the agent loses its path and takes no new goal.
    EXPECT_FALSE(agent().hasPath());
    EXPECT_FALSE(agent().SetDestination({}));
}

TEST_F(NavigationTest, PathsOverAWholeSeaFloorAreShortAndKeepOffItsCliffs) {
    Build(R"(
- name: Floor
  components:
    Terrain: {size: 400, heightRange: [0, 22], hillWidth: 50, rimWidth: 30, rimHeight: 60}
    NavMesh: {maxSlope: 45}
- {name: Crab, components: {NavMeshAgent: }}
)");
    float planned = 0;
    float straight = 0;
    for (int trip = 0; trip < 40; ++trip) {
        // Staying between 60 and 340 on a floor of 400 keeps the trips off the steep rim, which is
        // 30 wide.
        const auto anywhere = [] { return Vector3(Random::Range(60.0f, 340.0f), 0, Random::Range(60.0f, 340.0f)); };
        // The agent is off while its object is moved, so that it takes up the new place when it is
        // enabled and does not carry on from the old one.
        agent().SetEnabled(false);
        agent().transform().SetPosition(anywhere());
        agent().SetEnabled(true);
        ASSERT_TRUE(agent().SetDestination(anywhere()));

        const auto corners = agent().corners();
        planned += agent().remainingDistance();
        straight += Distance(corners.front(), corners.back());
        // The terrain at a corner may be somewhat steeper than the mesh's limit of 45, so 10
        // degrees are allowed on top.
        for (const Vector3& corner : corners) EXPECT_LT(Angle(On<Terrain>("Floor").SampleNormal(corner), kUp), 55);
    }
    // Guards the comparison below: the trips must average more than 100, since very short ones
    // would say little about the paths.
    EXPECT_GT(straight, 40 * 100);
    // The sums are compared, so a single long detour is allowed as long as all 40 trips together
    // stay within 30% of the straight lines.
    EXPECT_LT(planned, straight * 1.3f);
}

}  // namespace
}  // namespace reef
