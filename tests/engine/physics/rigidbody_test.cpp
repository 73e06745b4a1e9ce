/*
 * Checks how bodies move under forces, drag, collisions, terrain and buoyancy. The tests make
 * bodies, push them or set their velocity, advance the world by steps or seconds, and compare the
 * outcome with values worked out by hand. The fixture ties a frame to a physics step of 0.02
 * seconds, on which the arithmetic rests; the drawing test sets its own shorter frame.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/render/sea/terrain.h"
#include "support/world_test.h"

namespace reef {
namespace {

class RigidbodyTest : public WorldTest {
protected:
    RigidbodyTest() { frameTime = Clock::kPhysicsStep + 1e-6f; }
};

TEST_F(RigidbodyTest, EachForceModeActsForOneStep) {
    // The pushes below add up to 100 on a mass of 4. Force gives 100 / 4 * 0.02 = 0.5,
    // Acceleration 100 * 0.02 = 2, Impulse 100 / 4 = 25 and VelocityChange the full 100.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        auto& body = Make<Rigidbody>("mass: 4, useGravity: false");
        body.AddForce(kRight * 60.0f, mode);
        body.AddForce(kRight * 40.0f, mode);
        // Ten steps make 0.2 seconds. The speed must not grow after the first step, and that step
        // already moves the body at its new speed.
        Step(10);
        EXPECT_NEAR(body.velocity.x, speed, 1e-4f);
        EXPECT_NEAR(body.position().x, speed * 0.2f, 1e-3f);
    }
}

TEST_F(RigidbodyTest, DragLimitsAFallAndAKinematicBodyStandsStill) {
    auto& body = Make<Rigidbody>("drag: 2");
    RunFor(6);
    // The fall levels off where drag balances gravity, at 9.81 / 2.
    EXPECT_NEAR(body.velocity.y, -9.81f / 2, 0.25f);

    body.isKinematic = true;
    const Vector3 held = body.transform().position();
    body.AddForce(kRight * 1000.0f);
    Step(5);
    EXPECT_EQ(body.transform().position(), held);

    body.transform().SetPosition({0, 50, 0});
    body.isKinematic = false;
    // One step of gravity moves the body by about 0.004, within the tolerance. The old speed of
    // 4.9 would add 0.1 and the force 0.4, so either would show.
    Step();
    EXPECT_THAT(body.position(), IsNear(Vector3(0, 50, 0), 0.01f)) << "neither the old speed nor the force is kept";
}

TEST_F(RigidbodyTest, TorqueTurnsItUnlessItsRotationIsFrozen) {
    auto& free = Make<Rigidbody>("useGravity: false, angularDrag: 0");
    auto& frozen = Make<Rigidbody>("useGravity: false, freezeRotation: true");
    for (Rigidbody* body : {&free, &frozen}) body->AddTorque(kUp * kPi / 2.0f, ForceMode::Impulse);
    // Fifty steps are 1 second, in which a spin of pi / 2 a second makes a quarter turn, from
    // forward to right.
    Step(50);
    EXPECT_THAT(free.rotation() * kForward, IsNear(kRight, 0.01f));
    EXPECT_EQ(frozen.rotation(), Quaternion());
}

TEST_F(RigidbodyTest, AnExplosionFadesWithDistance) {
    // The push is 1000 * 0.02 * (1 - distance / 10), away from the centre: 16 at 2, 10 at 5
    // towards negative X, and none at 11, outside the radius.
    for (const auto& [x, speed] : {std::pair{2.0f, 16.0f}, {-5.0f, -10.0f}, {11.0f, 0.0f}}) {
        auto& body = Make<Rigidbody>("useGravity: false");
        body.transform().SetPosition({x, 0, 0});
        body.AddExplosionForce(1000, {}, 10);
        Step();
        EXPECT_NEAR(body.velocity.x, speed, 1e-3f);
    }
}

TEST_F(RigidbodyTest, ItIsDrawnMovingEvenlyWhileGameCodeSteersIt) {
    // Shorter than a physics step, so some frames have none. The drawn position must still advance
    // by 6 / 60 = 0.1 in each.
    frameTime = 1.0f / 60;
    auto& body = Make<Rigidbody>("useGravity: false, freezeRotation: true");
    body.velocity = {6, 0, 0};
    Step(3);
    for (int frame = 1; frame <= 30; ++frame) {
        const float before = body.transform().position().x;
        // Written by game code every frame: it must neither disturb the smoothed position nor be
        // overwritten by the body's own rotation.
        body.transform().SetEulerAngles({0, frame, 0});
        Step();
        EXPECT_NEAR(body.transform().position().x - before, 0.1f, 1e-3f);
        EXPECT_NEAR(body.transform().eulerAngles().y, frame, 1e-2f);
    }
}

TEST_F(RigidbodyTest, BodiesPushEachOtherAndStopAtKinematicOnesByLayer) {
    Build(R"(
- {name: Cue, components: {Rigidbody: {useGravity: false}, SphereCollider: }}
- {name: Ball, layer: Prey, position: [3, 0, 0], components: {Rigidbody: {useGravity: false}, SphereCollider: }}
- {name: Fellow, layer: Prey, position: [6, 0, 0], components: {Rigidbody: {isKinematic: true}, BoxCollider: }}
- {name: Gate, position: [10, 0, 0], components: {Rigidbody: {isKinematic: true}, BoxCollider: {size: [1, 9, 9]}}}
)");
    // The cue hits the ball and they share its speed, 3 each. Ball and Fellow are both on layer
    // Prey and pass through each other, so the ball goes on to the Gate and rests at 9.5 - 0.5 =
    // 9. The cue is stopped by Fellow at 5.5 - 0.5 = 5.
    On<Rigidbody>("Cue").velocity = {6, 0, 0};
    RunFor(0.6f);
    EXPECT_NEAR(On<Rigidbody>("Ball").velocity.x, 3, 0.3f);
    RunFor(5);
    EXPECT_NEAR(On<Rigidbody>("Cue").position().x, 5, 0.2f);
    EXPECT_NEAR(On<Rigidbody>("Ball").position().x, 9, 0.2f);

    // With the Gate gone the resting ball must be able to move again: 1 second at 6 takes it from
    // 9 to about 15.
    DestroyNow(Object("Gate"));
    On<Rigidbody>("Ball").velocity = {6, 0, 0};
    RunFor(1);
    EXPECT_GT(On<Rigidbody>("Ball").position().x, 14);
}

TEST_F(RigidbodyTest, NoSpeedTakesABodyThroughTheGround) {
    Build(R"(
- {name: Floor, position: [-200, -20, -200], components: {Terrain: {size: 400, heightRange: [0, 12]}, TerrainCollider: }}
- {name: Shark, components: {Rigidbody: {freezeRotation: true}, CapsuleCollider: {direction: Z, height: 3}}}
)");
    auto& shark = On<Rigidbody>("Shark");
    for (int step = 0; step < 300; ++step) {
        // At -200 the shark would drop 4 units in a step, several times its own thickness, so
        // testing for overlap at the end of a step would not be enough.
        shark.velocity = {20, step % 50 == 0 ? -200 : -10, 5};
        Step();
        ASSERT_GT(shark.position().y, On<Terrain>("Floor").SampleHeight(shark.position())) << step;
    }
    EXPECT_GT(shark.position().x, 50) << "it slides on";
    EXPECT_LT(shark.position().y, On<Terrain>("Floor").SampleHeight(shark.position()) + 1.5f);
}

TEST_F(RigidbodyTest, ABuoyComesToRestAtItsWaterline) {
    Build("- {name: Buoy, components: {Rigidbody: , Buoyancy: {waterLevel: 10, density: 0.25, height: 2}}}");
    RunFor(30);
    // A density of 0.25 puts a quarter of the height of 2 under water. The bottom is then at 9.5
    // and the centre 1 above it, at 10.5.
    EXPECT_NEAR(Object("Buoy").transform().position().y, 10.5f, 0.02f);
}

}  // namespace
}  // namespace reef
