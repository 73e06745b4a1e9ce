/*
 * Drives the orbiting camera frame by frame and checks its angles, distance, focal point and the
 * materials it fades. Tests begin with Rig, which restarts the world and sets the shark and orbit
 * references that the other helpers read. Input goes in as events through Feed, which steps one
 * frame so that the camera reacts before the next check. The default pose is seven units behind
 * the shark with both angles at zero, and many expected values are worked out from it.
 */
#include "game/player/camera/third_person_rpg_camera.h"

#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "game/player/camera/zoom_with_pitch.h"
#include "support/world_test.h"

namespace reef {
namespace {

class OrbitCameraTest : public WorldTest {
protected:
    /// Begins a new world in which a camera with these settings has started, looking at a shark at the origin.
    void Rig(std::string_view settings = {}, bool mobile = false) {
        Restart({.mobile = mobile});
        shark = Build("[{name: Shark, tag: Player, components: {SphereCollider: , MeshRenderer: }}]").transform();
        // The settings become the inside of the component's map, so they are written as "key:
        // value" pairs without braces of their own.
        orbit = Build(fmt::format("[{{name: Eye, components: {{Camera: , ThirdPersonRPGCamera: "
                                  "{{{}}}}}}}]",
                                  settings))
                    .GetComponent<ThirdPersonRPGCamera>();
        // Set before the first step, so that the camera already has its target when it starts.
        orbit->target = shark;
        Step();
    }

    // One box serves as wall, occluder, ground or click target, depending on which layer setting
    // of the camera names Terrain. The size goes to the collider alone.
    GameObject& Box(Vector3 center, Vector3 size) {
        return Build(
            fmt::format("[{{name: Box, layer: Terrain, position: [{}, {}, {}], components: "
                        "{{BoxCollider: {{size: [{}, {}, {}]}}, MeshRenderer: }}}}]",
                        center.x, center.y, center.z, size.x, size.y, size.z));
    }

    /// One frame with these events.
    void Feed(std::initializer_list<InputEvent> events) {
        // The events are all pushed before the single step, so a move and a press in one call
        // reach the camera in the same frame.
        for (const InputEvent& event : events) Service<Input>().Push(event);
        Step();
    }
    // Each Feed takes a frame of its own, so the two presses lie slightly further apart than the
    // gap.
    void DoubleClickAt(Vector2 point, float gap) {
        Feed({MouseMoveEvent{point}, MouseButtonEvent{MouseButton::Left, true}});
        Feed({MouseButtonEvent{MouseButton::Left, false}});
        RunFor(gap);
        Feed({MouseButtonEvent{MouseButton::Left, true}});
        Feed({MouseButtonEvent{MouseButton::Left, false}});
    }

    Vector3 eye() const { return orbit->transform().position(); }
    Vector3 focus() const { return orbit->focalPoint()->position(); }
    Vector2 angles() const { return orbit->currentRotation(); }
    static Material& MaterialOf(const SceneEntity& object) { return *object.GetComponent<Renderer>()->material(); }

    // Rig replaces both, so a test must call it before using them or the accessors above.
    Ref<Transform> shark;
    Ref<ThirdPersonRPGCamera> orbit;
};

TEST_F(OrbitCameraTest, StartsAtItsHomeAnglesAndEasesBehindTheTarget) {
    Rig("targetOffset: [0, 1, 2], originRotation: [0, 30]");
    // The focal point is at (0, 1, 2). At a pitch of 30 and a distance of 7 the eye is 7 * sin 30
    // = 3.5 above it and 7 * cos 30 = 6.062 behind it.
    EXPECT_THAT(eye(), IsNear(Vector3(0, 4.5f, 2 - 6.062f), 0.01f));

    orbit->stayBehindTarget = true;
    orbit->controllable = false;
    shark->SetPosition({10, 0, 0});
    shark->SetEulerAngles({0, 90, 0});
    Step();
    // The wanted angles jump to the new heading at once, while the transform has turned less than
    // 15 degrees after one frame. The offset turns with the shark, so (0, 1, 2) becomes (2, 1, 0)
    // and the focal point ends at x = 12.
    EXPECT_THAT(angles(), IsNear(Vector2(90, 30), 0.01f));
    EXPECT_LT(orbit->transform().eulerAngles().y, 15);
    RunFor(3);
    EXPECT_THAT(eye(), IsNear(Vector3(12 - 6.062f, 4.5f, 0), 0.01f));
}

TEST_F(OrbitCameraTest, FindsALostTargetByTagAndRemakesItsFocalPoint) {
    Rig("targetTag: Player, autoAddTargetToRotate: true");
    DestroyNow(shark->gameObject());
    DestroyNow(orbit->focalPoint()->gameObject());
    // A frame with neither target nor focal point: the camera has to get through it and still find
    // the next tagged object afterwards.
    Step();
    Transform& next = Build("[{name: Next, tag: Player, position: [0, 0, 40]}]").transform();
    Step();
    EXPECT_EQ(focus(), next.position());
    EXPECT_EQ(orbit->objectsToRotate.back(), &next);

    // A second camera gives way to the first: its whole object is destroyed and the instance stays
    // as it was.
    const Ref<GameObject> second = Make<ThirdPersonRPGCamera>().gameObject();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ThirdPersonRPGCamera::instance, orbit);
}

TEST_F(OrbitCameraTest, FollowsTheMiddleOfTheLivingTargetsOrLagsWithinARadius) {
    Rig("focusOnAllTargets: true");
    orbit->AddSecondaryTarget(Box({10, 0, 0}, Vector3(1)).transform());
    orbit->AddSecondaryTarget(Box({99, 0, 0}, Vector3(1)).transform());
    // The destroyed box stays in the list as a dead reference. It must be left out of the mean,
    // which is then (0 + 10) / 2 = 5.
    DestroyNow(orbit->secondaryTargets[1]->gameObject());
    Step();
    EXPECT_EQ(focus(), Vector3(5, 0, 0));

    // Here the focal point trails by up to 3 units: a shark at 2.5 doesn't move it, and one at 9
    // draws it to 6.
    Rig("softTracking: true");
    shark->SetPosition({2.5f, 0, 0});
    RunFor(1);
    EXPECT_EQ(focus(), Vector3());
    shark->SetPosition({9, 0, 0});
    RunFor(3);
    EXPECT_NEAR(focus().x, 6, 0.06f);
}

TEST_F(OrbitCameraTest, TheMouseTurnsItWhileAButtonIsHeldAndItReturnsAfterTheDelay) {
    Rig("returnToOrigin: true, returnDelay: 1, maxAngleY: 40");
    Feed({MouseMoveEvent{{}, {20, 0}}});
    EXPECT_EQ(angles(), Vector2());
    Feed({MouseMoveEvent{{}, {400, -100}}, MouseButtonEvent{MouseButton::Right, true}});
    // A yaw of -160 is the same heading as 200, as the angle wraps at a half turn. The pitch stops
    // at maxAngleY.
    EXPECT_THAT(angles(), IsNear(Vector2(-160, 40), 0.01f));
    EXPECT_TRUE(Service<Display>().isCursorLocked);

    Feed({MouseButtonEvent{MouseButton::Right, false}});
    EXPECT_FALSE(Service<Display>().isCursorLocked);
    // The delay of one second counts from the release, so the angles still stand at 0.9 seconds
    // and are back at zero by 1.1.
    RunFor(0.9f);
    EXPECT_NE(angles(), Vector2());
    RunFor(0.2f);
    EXPECT_EQ(angles(), Vector2());
}

TEST_F(OrbitCameraTest, KeysAndTheJoystickTurnItUnlessItIsOutOfThePlayersHands) {
    Rig("limitAngleY: false, maxAngleY: 10, useJoystick: true, invertRotationX: true");
    Feed({KeyEvent{Key::Keypad5, true}, KeyEvent{Key::Keypad1, true}});
    Step(4);
    EXPECT_EQ(angles(), Vector2(-15, 10));
    Feed({PadAxisEvent{PadAxis::RightY, -1}});
    // The pitch passes maxAngleY because limitAngleY is off.
    EXPECT_EQ(angles(), Vector2(-15, 11));

    // No event has released the keys or centred the stick, so this shows that input still present
    // is ignored, along with the wheel.
    orbit->controllable = false;
    Feed({WheelEvent{{0, 1}}});
    EXPECT_EQ(angles(), Vector2(-15, 11));
    EXPECT_EQ(orbit->distance, 7);
}

// The pointer lands on the panel in the same frame as the motion, the wheel and the press, and
// none of the three may reach the camera.
TEST_F(OrbitCameraTest, InputOverTheInterfaceIsLeftToIt) {
    Rig();
    Build("[{name: Hud, components: {Canvas: }, children: [{name: Panel, components: {Image: }}]}]");
    Step();
    Feed({MouseMoveEvent{{600, 300}, {20, 0}}, WheelEvent{{0, 1}}, MouseButtonEvent{MouseButton::Left, true}});
    EXPECT_EQ(angles(), Vector2());
    EXPECT_EQ(orbit->distance, 7);
}

// Each axis is judged by itself: 149 pixels across are too few while the 200 upwards still give
// their 45 degrees. A swipe of 0.6 seconds is too slow on both axes. Rig runs for each case so
// that the turns don't add up.
TEST_F(OrbitCameraTest, ASwipeCountsOnEachAxisWhenLongAndQuickEnough) {
    struct Case {
        Vector2 travel;
        float seconds;
        Vector2 turn;
    };
    for (const Case& c : {Case{{200, -200}, 0.2f, {45, -45}}, {{149, 200}, 0.2f, {0, 45}}, {{200, 200}, 0.6f, {}}}) {
        Rig("allowTouch: true, mobileRotationType: Swipe", true);
        Feed({TouchEvent{0, TouchPhase::Began, {300, 300}}});
        RunFor(c.seconds);
        Feed({TouchEvent{0, TouchPhase::Ended, Vector2(300, 300) + c.travel}});
        EXPECT_EQ(angles(), c.turn);
    }
}

TEST_F(OrbitCameraTest, ADragTurnsItOnlyAfterTheFingerHasRested) {
    Rig("allowTouch: true", true);
    Feed({TouchEvent{0, TouchPhase::Began, {}}});
    Feed({TouchEvent{0, TouchPhase::Moved, {10, 0}}});
    EXPECT_EQ(angles(), Vector2());
    RunFor(0.6f);
    // Only the travel since the last event counts, 10 pixels on each axis at 0.7 degrees a pixel.
    // The 10 pixels moved before the rest are not made up for, or the yaw would be 14.
    Feed({TouchEvent{0, TouchPhase::Moved, {20, 10}}});
    EXPECT_THAT(angles(), IsNear(Vector2(7, -7), 0.001f));
}

// The line between the fingers goes from 5.71 degrees to -5.71, a twist of 11.42; taken the long
// way through 360 it would be 348.58. The last move restores the slope and so the yaw. It also
// lengthens the line from 100.5 to 120.6 pixels, and a tenth of that growth comes off the
// distance.
TEST_F(OrbitCameraTest, TwoFingersTwistTheShortWayAndPinchToZoom) {
    Rig("allowTouch: true, mobileRotationType: TwoTouchRotate, touchSensitivity: 1", true);
    Feed({TouchEvent{0, TouchPhase::Began, {}}, TouchEvent{1, TouchPhase::Began, {100, 10}}});
    Feed({TouchEvent{1, TouchPhase::Moved, {100, -10}}});
    EXPECT_NEAR(angles().x, 11.42f, 0.01f);
    Feed({TouchEvent{1, TouchPhase::Moved, {120, 12}}});
    EXPECT_NEAR(angles().x, 0, 0.01f);
    EXPECT_NEAR(orbit->distance, 7 - 2.01f, 0.01f);
}

TEST_F(OrbitCameraTest, TheWheelZoomsAStepAndAKeyRepeatsSmallOnes) {
    Rig("keyResetZoom: R");
    // Five notches in one event still make one step, from 7 to 6. The wanted distance changes at
    // once and the current one eases after it.
    Feed({WheelEvent{{0, 5}}});
    EXPECT_EQ(orbit->distance, 6);
    EXPECT_GT(orbit->currentDistance(), 6.5f);
    RunFor(2);
    EXPECT_EQ(orbit->currentDistance(), 6);

    Feed({KeyEvent{Key::End, true}});
    // After 0.4 seconds the held key has made a single step of 0.1. Its repeats then reach
    // maxDistance within the next second.
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(orbit->distance, 6.1f);
    RunFor(1);
    EXPECT_EQ(orbit->distance, orbit->maxDistance);
    Feed({KeyEvent{Key::End, false}, KeyEvent{Key::R, true}});
    EXPECT_EQ(orbit->distance, 7);
}

// The focal point is at z = 1, so the shark's own collider lies on the way to the eye, and the
// first check shows that it is ignored. The wall's near face at z = -3 is 4 away, and the camera
// stops 0.2 before it. With the face moved to z = 0 only 1 would be left, and minDistance holds it
// at 2.
TEST_F(OrbitCameraTest, AWallPullsItInButTheTargetDoesNot) {
    Rig("collisionLayers: all, targetOffset: [0, 0, 1], minDistance: 2, collisionClipping: true, "
        "collisionNoClipping: 0.3");
    EXPECT_EQ(orbit->currentDistance(), 7);
    GameObject& wall = Box({0, 0, -3.5f}, {10, 10, 1});
    Step();
    EXPECT_NEAR(orbit->currentDistance(), 3.8f, 0.01f);
    EXPECT_EQ(orbit->GetComponent<Camera>()->nearClipPlane, 0.01f);
    wall.transform().SetPosition({0, 0, -0.5f});
    Step();
    EXPECT_EQ(orbit->currentDistance(), 2);
}

TEST_F(OrbitCameraTest, SwingsToTheFreeSideOfAnObstacle) {
    for (const float side : {-1.0f, 1.0f}) {
        Rig("avoidanceLayers: Terrain");
        // The box reaches only 0.2 past the middle on its free side, so the short way round is
        // away from its centre. Multiplying by side lets one check serve both directions.
        Box({side * 1.8f, 0, -4}, {4, 4, 1});
        RunFor(2);
        EXPECT_LT(eye().x * side, -0.3f);
    }
}

TEST_F(OrbitCameraTest, OccludersAndACloseTargetFadeAndComeBack) {
    Rig("collisionAlphaLayers: Terrain, replaceShaders: true");
    GameObject& rock = Box({0, 0, -4}, Vector3(1));
    RunFor(1);
    EXPECT_NEAR(MaterialOf(rock).color.a, 0.25f, 0.01f);
    EXPECT_EQ(MaterialOf(rock).blend, Blend::Fade);

    // This puts the eye in front of the rock, which no longer hides anything and turns solid, and
    // so near the shark that the shark fades instead.
    orbit->SetCurrentDistance(1.25f);
    RunFor(1);
    EXPECT_EQ(MaterialOf(rock).color.a, 1);
    EXPECT_EQ(MaterialOf(rock).blend, Blend::Opaque);
    EXPECT_EQ(MaterialOf(*shark).color.a, 0.25f);

    // A target that is let go must get its solid material back, since the camera no longer updates
    // it.
    orbit->SetTarget(nullptr);
    Step();
    EXPECT_EQ(MaterialOf(*shark).color.a, 1);
    EXPECT_EQ(MaterialOf(*shark).blend, Blend::Opaque);
}

TEST_F(OrbitCameraTest, ACloseTargetFadesByDefaultAndIsSolidAgainWhenTheCameraGoes) {
    Rig();
    orbit->SetCurrentDistance(1.5f);
    Step();
    EXPECT_EQ(MaterialOf(*shark).color.a, 0.5f);
    EXPECT_EQ(MaterialOf(*shark).blend, Blend::Fade);

    // The camera has to restore the shark as it goes, or the shark would stay half transparent
    // with nothing left to undo it.
    Destroy(orbit->gameObject());
    Step();
    EXPECT_EQ(MaterialOf(*shark).color.a, 1);
    EXPECT_EQ(MaterialOf(*shark).blend, Blend::Opaque);
}

TEST_F(OrbitCameraTest, StripsShowWhereTheEdgesPanForAsLongAsTheyDo) {
    Rig("allowEdgeMovement: true, showEdges: true, edgeTexture: {size: 1}, edgePadding: 30");
    Step();
    const Vector2 screen = Service<Screen>().size();
    // The rectangle is in canvas units. The scale factor turns it into pixels, the unit in which
    // edgePadding is given.
    const auto pixels = [&](const char* edge) {
        return On<RectTransform>(edge).rect().size() * On<Canvas>("Edge Strips").scaleFactor();
    };
    EXPECT_THAT(pixels("StretchTop"), IsNear(Vector2(screen.x, 30), 0.1f));
    EXPECT_THAT(pixels("StretchLeft"), IsNear(Vector2(30, screen.y), 0.1f));

    orbit->allowEdgeMovement = false;
    Step();
    EXPECT_FALSE(FindObjectNamed("Edge Strips"));
}

TEST_F(OrbitCameraTest, SpinsWhileIdleAndUndoesThatAtAKey) {
    Rig("timeoutRotation: true, timeoutRotationDelay: 1, originRotation: [20, 0]");
    RunFor(3);
    // One second of delay leaves two of spinning, which add 14 degrees to the 20 it began with.
    // The margin allows for the frame in which the delay ends.
    EXPECT_NEAR(angles().x, 34, 0.3f);
    Feed({KeyEvent{Key::Q, true}});
    EXPECT_EQ(angles().x, 20);
}

TEST_F(OrbitCameraTest, AShakeMovesItAndDiesAway) {
    Rig();
    const Vector3 rest = eye();
    // It shakes even with zero for both arguments, by at most 0.25, and must end exactly where it
    // began, so no offset may be left behind.
    orbit->CameraShake(0, 0);
    Step(2);
    EXPECT_THAT(Distance(eye(), rest), testing::AllOf(testing::Gt(0), testing::Le(0.25f)));
    RunFor(1);
    EXPECT_EQ(eye(), rest);
}

// At a yaw of 90, forward is +x and right is -z, and the pitch of 45 doesn't lower the pan. W is
// held for 30 frames and moves 5 units; six frames at the right edge then move 1. Once the pointer
// has left the window the last position must not go on panning.
TEST_F(OrbitCameraTest, KeysAndEdgesPanAlongItsHeadingUntilItIsLockedAgain) {
    Rig("allowEdgeKeys: true, allowEdgeMovement: true, movementSmoothing: false, originRotation: [90, 45]");
    Feed({KeyEvent{Key::W, true}});
    Step(29);
    EXPECT_THAT(focus(), IsNear(Vector3(5, 0, 0), 0.01f));
    Feed({KeyEvent{Key::W, false}, MouseMoveEvent{{1275, 300}}});
    Step(5);
    Feed({MouseLeaveEvent{}});
    Step(5);
    EXPECT_THAT(focus(), IsNear(Vector3(5, 0, -1), 0.01f));
    Feed({KeyEvent{Key::Space, true}});
    EXPECT_EQ(focus(), shark->position());
}

// Dragging right pushes the focal point left until half the bound width of 4 stops it at x = -2.
// The box top at y = 3 plus a clearance of 1 gives a height of 4, even though the box stands four
// units behind the focal point, towards the camera.
TEST_F(OrbitCameraTest, ADraggedFocalPointClearsTheHighestGroundAndKeepsInBounds) {
    Rig("allowMouseDrag: true, mouseDragButton: Middle, allowRotation: false, movementCollisionLayers: Terrain, "
        "limitBounds: true, boundSize: [4, 100, 100]");
    RunFor(4);
    EXPECT_NEAR(focus().y, 1, 0.01f);
    Box({-2, 0, -4}, {2, 6, 2});
    Feed({MouseMoveEvent{{}, {5000, 0}}, MouseButtonEvent{MouseButton::Middle, true}});
    RunFor(4);
    EXPECT_THAT(focus(), IsNear(Vector3(-2, 4, 0), 0.01f));
}

TEST_F(OrbitCameraTest, OnlyAQuickDoubleClickPicksATarget) {
    Rig("setTargetDoubleClick: true, targetDoubleClickLayers: Terrain");
    Transform& crate = Box({0, 0, 10}, Vector3(2)).transform();
    DoubleClickAt({640, 360}, 0.3f);
    EXPECT_EQ(orbit->target, shark);
    // Keeps the last click of the first pair from forming a double click with the next one.
    RunFor(1);
    DoubleClickAt({640, 360}, 0.1f);
    EXPECT_EQ(orbit->target, &crate);
}

TEST_F(OrbitCameraTest, ASteepPitchDrawsItBack) {
    Rig();
    orbit->gameObject().AddComponent<ZoomWithPitch>();
    // A pitch of 35 changes nothing, while steep ones in either direction add up to 3 units. The
    // last case returns to 7, so the extra distance doesn't build up from frame to frame.
    for (const auto& [pitch, distance] : {std::pair(35.0f, 7.0f), {-60.0f, 9.5f}, {90.0f, 10.0f}, {0.0f, 7.0f}}) {
        shark->SetEulerAngles({pitch, 0, 0});
        Step();
        EXPECT_NEAR(orbit->distance, distance, 0.001f) << pitch;
    }
}

TEST_F(OrbitCameraTest, AChaseAnchorTakesTheHeadingAndAShareOfThePitchButNoRoll) {
    GameObject& swimmer = Build("[{name: Swimmer, children: [{name: Anchor, components: {ChaseAnchor: }}]}]");
    swimmer.transform().SetEulerAngles({-60, 100, 20});
    Step();
    // Half of the pitch of -60 is kept, and -30 reads as 330. The heading of 100 is kept whole and
    // the roll of 20 is dropped.
    EXPECT_THAT(Object("Anchor").transform().eulerAngles(), IsNear(Vector3(330, 100, 0), 0.1f));
}

}  // namespace
}  // namespace reef
