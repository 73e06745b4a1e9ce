// The shark, its camera and the lagoon as the game ships them, in an empty sea.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sea/scatter.h"
#include "engine/render/sea/terrain.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/player/shark/player_controller.h"
#include "support/world_test.h"

namespace reef {
namespace {

class ShippedSharkTest : public WorldTest {
protected:
    // The rocks setting of both the shark's guide and the camera's clearance names the Floor,
    // which holds the scatter and gets a terrain collider here. Being invincible keeps the shark
    // from dying in the middle of a long run.
    ShippedSharkTest() {
        Build(R"(
- {template: templates/world/seascape, overrides: {Floor: {components: {TerrainCollider: {}}}}}
- {name: Input, components: {InputController: {}}}
- {template: templates/player/camera, components: {ThirdPersonRPGCamera: {target: Camera Anchor}, CameraClearance: {rocks: Floor}}}
- {template: templates/player/shark, position: [200, 27, 130], components: {TarvoActor: {isInvincible: true}, SwimGuide: {rocks: Floor}}}
)");
        shark = FindComponent<PlayerController>();
        Step();
    }

    // Sets all four inputs on each call, so nothing held in the last move carries over into the
    // next.
    static void Control(Vector2 stick, bool boost, bool bite) {
        Service<Input>().SetVirtualAxis("Horizontal", stick.x);
        Service<Input>().SetVirtualAxis("Vertical", stick.y);
        Service<Input>().SetVirtualButton("Button0", boost);
        Service<Input>().SetVirtualButton("Button1", bite);
    }
    // Negative for a point beneath the ground.
    static float HeightOverFloor(Vector3 point) { return point.y - Terrain::Active()->SampleHeight(point); }
    Vector3 position() const { return shark->transform().position(); }

    Ref<PlayerController> shark;
};

TEST_F(ShippedSharkTest, NoInputTakesItOrItsCameraOutOfTheLagoonOrGetsItStuck) {
    Scatter& rocks = On<Scatter>("Floor");
    // A fixed seed repeats the same moves, so a failing move number can be reproduced.
    RandomSource hands(5);
    const auto tilt = [&] { return static_cast<float>(hands.Range(-1, 2)); };
    for (int move = 0; move < 150; ++move) {
        // Every tenth move runs at 15 frames a second, where each step is four times as long and
        // could more easily carry the shark past a limit.
        frameTime = move % 10 == 9 ? 1.0f / 15 : 1.0f / 60;
        // Mostly straight on, so that it meets the edge.
        Control({move % 4 == 0 ? tilt() : 0, tilt()}, hands.Value() < 0.5f, hands.Value() < 0.5f);
        // Refilled before each move so that spent energy doesn't quietly turn the boost off later
        // in the run.
        shark->actor()->character->FillMeters();

        float travelled = 0;
        for (float time = 0; time < 4; time += frameTime) {
            const Vector3 before = position();
            Step();
            // Adds up the path frame by frame, so a shark that circles back to its start doesn't
            // count as stuck.
            travelled += Distance(before, position());
            ASSERT_GT(HeightOverFloor(position()), 0.3f) << move;
            ASSERT_GT(HeightOverFloor(Camera::Main()->transform().position()), 0) << move;
            ASSERT_EQ(rocks.WayOut(position(), 0), Vector3()) << move;
            // Applies above and below alike: the camera may be on either side of the surface but
            // not within half a unit of it.
            ASSERT_GT(std::abs(Camera::Main()->transform().position().y - shark->seaLevel), 0.5f) << move;
            ASSERT_TRUE(Bounds::Between({43, 0, 43}, {357, 49, 357}).Contains(position())) << move;
        }
        ASSERT_GT(travelled, 15) << move;
    }
}

// The position isn't reset, so each move starts wherever the last one ended and the shark works
// its way along the floor. The greatest distance within the 180 frames counts, not the final one,
// so being turned back later is no failure.
TEST_F(ShippedSharkTest, RocksNeverHoldItUpAlongTheFloor) {
    for (int move = 0; move < 100; ++move) {
        Control({0, -1}, false, false);
        float farthest = 0;
        const Vector3 start = position();
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            farthest = std::max(farthest, Distance(start, position()));
        }
        ASSERT_GT(farthest, 5) << move << " at " << testing::PrintToString(position());
    }
}

TEST_F(ShippedSharkTest, LeapsClearOfTheWaterAndComesDownHeadFirst) {
    Control({0, 1}, true, false);
    ASSERT_TRUE(RunUntil([&] { return position().y > shark->seaLevel + 3; }, 4));
    ASSERT_TRUE(RunUntil([&] { return position().y < shark->seaLevel; }, 2.5f));
    // A forward y below -0.5 means the nose points more than 30 degrees under the horizon.
    EXPECT_LT(shark->transform().forward().y, -0.5f);
    EXPECT_TRUE(FindObjectNamed("Splash(Clone)"));
}

// At a depth of 0.2 the shark is itself nearer to the surface than the camera may come, so the
// camera has to sit lower than the shark it follows.
TEST_F(ShippedSharkTest, TheCameraStaysUnderWaterWithAShallowShark) {
    for (const float depth : {3.0f, 1.5f, 0.2f}) {
        shark->transform().SetPosition({200, shark->seaLevel - depth, 200});
        RunFor(1);
        EXPECT_LT(Camera::Main()->transform().position().y, shark->seaLevel - 0.5f) << depth;
    }
}

TEST_F(ShippedSharkTest, TheCameraStaysBehindThroughTurnsAndBites) {
    // The turn goes on without a break through all three rounds, so both the start and the end of
    // the bite are checked in mid-turn, frame by frame.
    for (const bool bite : {false, true, false}) {
        Control({1, 0}, false, bite);
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            ASSERT_LT(Angle(Camera::Main()->transform().forward(), shark->transform().forward()), 35);
        }
    }
}

}  // namespace
}  // namespace reef
