/*
 * Checks how cameras change the shared render settings: fog, far plane and which side of the water
 * is drawn. The fixture builds a sky with white fog and a water surface at height 10, and a test
 * adds the camera with the component it is about. Most expectations are read from the one
 * RenderSettings service, so a camera's effect shows there and not just on the camera. The last
 * two tests cover which of several cameras is active.
 */
#include <set>

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/core/player_data/player_info.h"
#include "game/player/world/camera_choice.h"
#include "game/player/world/camera_underwater.h"
#include "support/player_record.h"
#include "support/world_test.h"

namespace reef {
namespace {

class WorldCamerasTest : public WorldTest {
protected:
    WorldCamerasTest() {
        // The water's box is 100 wide around height 10, so it reaches from -40 to 60 in height and
        // from -50 to 50 sideways. A camera at height 20 is therefore inside the trigger but above
        // the surface.
        Build(R"(
- {name: Sky, components: {Atmosphere: {settings: {fogColor: white}}}}
- name: Water
  tag: Water
  position: [0, 10, 0]
  components: {MeshRenderer: , BoxCollider: {isTrigger: true, size: 100}}
  children: [{name: Underside, components: {MeshRenderer: }}])");
    }

    Camera& AddCamera(std::string_view components) {
        return *Build(fmt::format("[{{name: Eye, tag: MainCamera, position: [0, 20, 0], components: {{Camera: , "
                                  "Rigidbody: {{isKinematic: true}}, SphereCollider: {{isTrigger: true}}, {}}}}}]",
                                  components))
                    .GetComponent<Camera>();
    }

    static RenderSettings& settings() { return Service<RenderSettings>(); }
};

TEST_F(WorldCamerasTest, TheLookChangesInTheFrameOfADiveAndBackOnSurfacingOrLeavingTheWater) {
    Camera& camera = AddCamera("CameraUnderwater: ");
    const auto look = [&] {
        return std::tuple(settings().fogStartDistance, settings().fogEndDistance, camera.farClipPlane,
                          settings().fogColor == Color::white, On<MeshRenderer>("Water").enabled(),
                          On<MeshRenderer>("Underside").enabled());
    };
    Step(3);
    // The first way out rises to the surface at 10; the second stays at depth 9 but, at x = 90,
    // lies outside the box.
    for (const Vector3& wayOut : {Vector3(0, 10, 0), Vector3(90, 9, 0)}) {
        camera.transform().SetPosition({0, 9, 0});
        // One step has to be enough for the dive, while the way back is given three.
        Step();
        EXPECT_EQ(look(), std::tuple(5, 20, 100, false, false, true));
        camera.transform().SetPosition(wayOut);
        Step(3);
        EXPECT_EQ(look(), std::tuple(200, 300, 400, true, true, false));
    }
}

TEST_F(WorldCamerasTest, TheViewDistanceIsAPercentageOfTheCamerasOwn) {
    AddPlayerRecord();
    const Camera& camera = AddCamera("CameraViewDistance: {fogBuffer: 20}");
    On<PlayerInfo>("Player").viewDistance = 50;
    Step(3);
    // Half of the camera's own 1000 is 500, and the fog ends 20 before that, at 480.
    EXPECT_EQ(camera.farClipPlane, 500);
    EXPECT_EQ(settings().fogEndDistance, 480);
}

TEST_F(WorldCamerasTest, ThePlainFogComesAndGoesWithTheHeight) {
    Camera& camera = AddCamera("Underwater: ");
    for (const bool isBelow : {true, false}) {
        // The change lies between these two heights, well below the water surface at 10.
        camera.transform().SetPosition({0, isBelow ? 6 : 7, 0});
        Step();
        EXPECT_EQ(settings().fog, isBelow);
        EXPECT_EQ(settings().fogColor == Color::white, !isBelow);
    }
}

TEST_F(WorldCamerasTest, TheKeySwitchesCamerasAndTakesTheUnderwaterLookAway) {
    AddCamera("CameraUnderwater: ").transform().SetPosition({});
    Build("[{name: Other, components: {Camera: }}]");
    GameObject::Create("Switch").AddComponent<CameraManager>([&](CameraManager& manager) {
        manager.primaryCamera = On<Camera>("Eye");
        manager.secondaryCamera = On<Camera>("Other");
    });
    Step(3);
    // The camera has to be under water first, or the switch would have no look to take away.
    ASSERT_EQ(settings().fogEndDistance, 20);
    EXPECT_FALSE(Object("Other").activeSelf());

    Service<Input>().Push(KeyEvent{Key::V, true});
    Step(3);
    EXPECT_TRUE(Object("Other").activeSelf());
    EXPECT_FALSE(Object("Eye").activeSelf());
    EXPECT_EQ(settings().fogEndDistance, 300);
}

TEST_F(WorldCamerasTest, ARandomChoiceLeavesExactlyOneCameraWithItsListener) {
    Build(
        "[{name: A, components: &c {Camera: , AudioListener: }}, {name: B, components: *c}, {name: C, components: "
        "*c}]");
    std::multiset<std::string> chosen;
    for (std::size_t round = 1; round <= 60; ++round) {
        GameObject::Create("Choice").AddComponent<RandomCamera>(
            [](RandomCamera& choice) { choice.cameras = FindComponents<Camera>(); });
        for (const char* name : {"A", "B", "C"}) {
            ASSERT_EQ(On<Camera>(name).enabled(), On<AudioListener>(name).enabled());
            if (On<Camera>(name).enabled()) chosen.insert(name);
        }
        // One name is added per round exactly when one camera is enabled. None or two would put
        // the count out of step with the round.
        ASSERT_EQ(chosen.size(), round);
    }
    // An even choice would give A about 20 of the 60 rounds, so more than 35 shows that the first
    // camera is favoured.
    EXPECT_GT(chosen.count("A"), 35u);
    EXPECT_GT(chosen.count("C"), 0u);
}

}  // namespace

}  // namespace reef
