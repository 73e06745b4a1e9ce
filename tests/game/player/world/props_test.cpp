/*
 * Covers the small components that dress the sea: animated textures, bobbing and offset props,
 * followers, splashes, an explosion and the play area's boundary. A test builds its objects from
 * text or with Make, lets some time pass and reads the transform, material or particle state.
 * Where a component works with times, the waits are set just before and just after the moment of
 * change, so they have to move along with those times.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/shark/shark_world.h"
#include "game/player/world/followers.h"
#include "game/player/world/placement.h"
#include "game/player/world/transform_bob.h"
#include "game/player/world/water_effects.h"

namespace reef {

/// Notes what a boundary tells it.
class BoundaryWitness : public Component {
public:
    // Collects the messages in the order they arrive, so one comparison checks their number as
    // well as their order.
    std::string heard;

    void WarningBoundaryMaintained() { heard += "in "; }
    void WarningBoundaryBreached() { heard += "out "; }

    DESCRIBE(BoundaryWitness, OPERATIONS(WarningBoundaryMaintained, WarningBoundaryBreached))
};

REGISTER(BoundaryWitness)

namespace {

using WorldPropsTest = SharkWorld;

TEST_F(WorldPropsTest, ASpriteSheetThatIsNotSquareStepsThroughItsCellsFromTheTopLeft) {
    Build("[{name: Fountain, components: {MeshRenderer: , AnimatedFountainUVs: {_uvTieX: 4, _uvTieY: 2, _fps: 2}}}]");
    const AssetRef<Material> material = On<MeshRenderer>("Fountain").material();
    // At 2 cells a second a cell lasts 0.5 seconds. Starting at 0.25 puts each reading in the
    // middle of a cell, where a small error in time cannot tip it into the next.
    RunFor(0.25f);
    for (int cell = 0; cell < 9; ++cell) {
        // Cell 5 gives 5 % 4 = 1, so x is 0.25, and 5 % 8 is not below 4, so y is 0, the bottom
        // row. Cell 8 is back at the first one.
        EXPECT_EQ(material->mainTextureOffset, Vector2(cell % 4 * 0.25f, cell % 8 < 4 ? 0.5f : 0)) << cell;
        RunFor(0.5f);
    }
    EXPECT_EQ(material->mainTextureScale, Vector2(0.25f, 0.5f));
}

TEST_F(WorldPropsTest, ALinearBobGoesDownAndBackAndASphericalOneStaysDown) {
    const Transform& linear = Make<TransformBob>().transform();
    Transform& spherical = Make<TransformBob>("lerpType: SLERP_CLAMPED").transform();
    spherical.SetPosition({3, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return linear.position().y == -1; }, 4));
    EXPECT_TRUE(RunUntil([&] { return linear.position().y == 0; }, 4));
    // By now the linear bob has gone down and come back, so a spherical one that also returned
    // would be near 0 and not -1.
    EXPECT_THAT(spherical.position(), IsNear(Vector3(3, -1, 0), 0.02f));
}

TEST_F(WorldPropsTest, AnOffsetIsAppliedTwiceAtFirstAndItsHeightIsTheWorldsOrTheGrounds) {
    Build("[{name: Ground, components: {Terrain: {heightRange: [4, 4]}}}]");
    for (const bool onGround : {false, true}) {
        // Both ends of each range are equal, which leaves the random choice one possible result.
        const auto& prop = Make<TransformOffsetOnStart>(
            fmt::format("alignwithTerrainBeforeOffset: {}, offsetVectorX: [2, 2], offsetVectorY: [1, 1], "
                        "xRotationRange: [0, 0], yRotationRange: [10, 10], zRotationRange: [0, 0]",
                        onGround));
        Step();
        // The sideways 2 counts twice and makes 4, and the turn of 10 makes 20. The height of 1
        // counts once, on top of 0 or of the ground's 4.
        EXPECT_EQ(prop.transform().position(), Vector3(4, onGround ? 5 : 1, 0));
        EXPECT_NEAR(prop.transform().eulerAngles().y, 20, 0.01f);
    }
}

TEST_F(WorldPropsTest, FollowersKeepTheirOwnHeightAndAPinnedMarkerItsPose) {
    AddShark();
    controller->SetEnabled(false);
    auto& plane = Make<FolllowPlayerAtDepth>();
    plane.playerController = controller;
    plane.transform().SetPosition({0, 50, 0});
    auto& field = Make<FollowPlayer>();
    field.playerTransform = shark->transform();
    auto& watcher = Make<CameraLookAt>();
    watcher.target = shark->transform();
    Transform& marker = Make<HR_SpawnLocator>("position: [1, 2, 3]").transform();

    // At 30 the plane stays where it is and at 90 it catches up, while the other follower moves
    // both times.
    for (const float x : {30.0f, 90.0f}) {
        shark->transform().SetPosition({x, 0, 0});
        marker.SetPosition({x, 0, 0});
        Step(2);
        EXPECT_EQ(plane.transform().position(), Vector3(x > 80 ? x : 0, 50, 0));
        EXPECT_EQ(field.transform().position(), Vector3(x, -75, 0));
        EXPECT_THAT(watcher.transform().forward(), IsNear(kRight, 0.001f));
        EXPECT_EQ(marker.position(), Vector3(1, 2, 3));
    }
    EXPECT_THAT(plane.transform().up(), IsNear(-kUp, 0.001f)) << "the camera is below it";
}

TEST_F(WorldPropsTest, EachFootSplashesAtMostOnceInItsTime) {
    Build("[{name: Spray, components: {ParticleSystem: {playOnAwake: false}}}]");
    auto& spray = On<ParticleSystem>("Spray");
    auto& feet = Make<Foot_Splash>();
    // Both feet share one particle system, so one playing state answers for either of them.
    feet.LeftFootSplashParticles = feet.RightFootRippleParticles = spray;
    const auto splashes = [&](void (Foot_Splash::*foot)()) {
        // Stopping first means that isPlaying tells of this call and not of an earlier splash.
        spray.Stop();
        (feet.*foot)();
        return spray.isPlaying();
    };
    EXPECT_TRUE(splashes(&Foot_Splash::LeftFootSplash));
    RunFor(0.3f);
    EXPECT_FALSE(splashes(&Foot_Splash::LeftFootSplash));
    EXPECT_TRUE(splashes(&Foot_Splash::RightFootSplash));
    // The left foot has now waited 0.45 seconds in all, against the 0.3 that was too short. The
    // right foot's splash in between has not restarted that wait.
    RunFor(0.15f);
    EXPECT_TRUE(splashes(&Foot_Splash::LeftFootSplash));
}

TEST_F(WorldPropsTest, TheFireButtonShowsTheExplosionForFourSeconds) {
    GameObject& explosion = Build("[{name: Explosion}]");
    Make<Underwater_Explosion>().underwaterExplosion = explosion;
    Step();
    EXPECT_FALSE(explosion.activeSelf());
    Service<Input>().SetVirtualButton("Fire1", true);
    RunFor(3.9f);
    EXPECT_TRUE(explosion.activeSelf());
    // The button went down 4.1 seconds ago, just past the four seconds.
    RunFor(0.2f);
    EXPECT_FALSE(explosion.activeSelf());
}

TEST_F(WorldPropsTest, ABoundaryInUseTellsWhatEntersAndLeaves) {
    GameObject& swimmer = Build(R"(
- {name: Swimmer, components: {Rigidbody: {isKinematic: true}, SphereCollider: , BoundaryWitness: }}
- {name: Area, components: {BoxCollider: &box {isTrigger: true, size: 10}, PlayAreaBoundary: }}
- {name: Unused, components: {BoxCollider: *box, PlayAreaBoundary: {warningBoundary: false}}})");
    Step(3);
    swimmer.transform().SetPosition({20, 0, 0});
    Step(3);
    // The Unused area covers the same space, so if it spoke too, there would be a second "in " and
    // "out ".
    EXPECT_EQ(swimmer.GetComponent<BoundaryWitness>()->heard, "in out ");
}

}  // namespace

}  // namespace reef
