/*
 * Pushes raw events into the input service and checks what a game sees frame by frame. Events wait
 * until the next Step, and a change that would hide an earlier one of the same button or finger
 * waits for a later frame. Keys, pads and virtual controls feed the same named buttons and axes.
 * The last test covers the frame pacer, which needs no world.
 */
#include "engine/input/input.h"

#include "engine/input/frame_pacer.h"
#include "support/world_test.h"

namespace reef {
namespace {

class InputTest : public WorldTest {
protected:
    /// A letter for each of the next frames: `D`own, `h`eld, `U`p, or `.` at rest.
    std::string Trace(std::string_view name, int frames) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the reading, so the first letter already shows the events
            // pushed before the call.
            Step();
            const ButtonState button = input.button(name);
            trace += button.wentDown() ? 'D' : button.wentUp() ? 'U' : button.held() ? 'h' : '.';
        }
        return trace;
    }

    Input& input = Service<Input>();
};

TEST_F(InputTest, TheQuickestPressIsHeldForAFrameFromEverySource) {
    // All four events arrive before a single frame, and each still gets a frame of its own, so a
    // quick double press is not lost.
    for (bool down : {true, false, true, false}) input.Push(KeyEvent{Key::Space, down});
    EXPECT_EQ(Trace("Button1", 5), "DUDU.");
    for (bool down : {true, false}) input.Push(PadButtonEvent{PadButton::A, down});
    EXPECT_EQ(Trace("Button1", 3), "DU.");
    for (bool down : {true, false}) input.SetVirtualButton("Button1", down);
    EXPECT_EQ(Trace("Button1", 3), "DU.");
}

TEST_F(InputTest, AButtonIsHeldUntilItsLastSourceLetsGo) {
    input.Push(KeyEvent{Key::LeftShift, true});
    EXPECT_EQ(Trace("Button0", 2), "Dh");
    // The virtual button takes over in the frame in which the key lets go, so the trace shows
    // neither a new press nor a release.
    input.SetVirtualButton("Button0", true);
    input.Push(KeyEvent{Key::LeftShift, false});
    EXPECT_EQ(Trace("Button0", 2), "hh");
    input.SetVirtualButton("Button0", false);
    EXPECT_EQ(Trace("Button0", 2), "U.");
}

TEST_F(InputTest, AClickHappensWhereTheMouseWasAtTheTime) {
    input.Push(MouseMoveEvent{{10, 20}});
    input.Push(MouseButtonEvent{MouseButton::Left, true});
    input.Push(MouseButtonEvent{MouseButton::Left, false});
    // This move follows the click and has to wait for it. The press takes the first frame and the
    // release the second, so the mouse is still at (10, 20) then and moves in the third.
    input.Push(MouseMoveEvent{{500, 20}, {490, 0}});
    Step(2);
    EXPECT_TRUE(input.mouseButton(MouseButton::Left).wentUp());
    EXPECT_EQ(input.mousePosition(), Vector2(10, 20));
    Step();
    // The axis is a tenth of the movement: 490 gives 49. It lasts for one frame.
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 49);
    Step();
    EXPECT_EQ(input.axis("Mouse X"), 0);
}

TEST_F(InputTest, KeystrokesKeepTheirOrderTheirRepeatsAndTheirModifiers) {
    input.Push(TextEvent{"ñ"});
    input.Push(KeyEvent{Key::Backspace, true});
    input.Push(KeyEvent{Key::RightControl, true});
    // There is no release in between, so this is a repeat. It still counts as a keystroke, now
    // with the control flag set.
    input.Push(KeyEvent{Key::Backspace, true});
    Step();
    using testing::FieldsAre;
    // Unlike button changes, all keystrokes arrive in one frame, in the order of their events. The
    // control key already counts as held in its own entry.
    EXPECT_THAT(input.keystrokes(), testing::ElementsAre(FieldsAre("ñ", Key::None, false, false),
                                                         FieldsAre("", Key::Backspace, false, false),
                                                         FieldsAre("", Key::RightControl, false, true),
                                                         FieldsAre("", Key::Backspace, false, true)));
    Step();
    EXPECT_TRUE(input.keystrokes().empty());
}

TEST_F(InputTest, EachFingerGoesThroughItsOwnPhases) {
    // Builds a matcher for one finger. The movement is zero unless given, as it must be for a
    // finger that has just begun or ended in place.
    const auto touch = [](int finger, TouchPhase phase, Vector2 position, Vector2 movement = {}) {
        return testing::FieldsAre(finger, phase, position, movement);
    };
    input.Push(TouchEvent{7, TouchPhase::Began, {1, 1}});
    input.Push(TouchEvent{9, TouchPhase::Began, {5, 5}});
    // Finger 9 is gone before the first frame, yet it is shown as begun first and as ended a frame
    // later.
    input.Push(TouchEvent{9, TouchPhase::Ended, {5, 5}});
    input.Push(TouchEvent{7, TouchPhase::Moved, {2, 1}});
    input.Push(TouchEvent{7, TouchPhase::Moved, {4, 1}});
    Step();
    EXPECT_THAT(input.touches(),
                testing::ElementsAre(touch(7, TouchPhase::Began, {1, 1}), touch(9, TouchPhase::Began, {5, 5})));
    Step();
    // The two moves of finger 7 are merged into one: from (1, 1) to (4, 1) is a movement of (3,
    // 0).
    EXPECT_THAT(input.touches(),
                testing::ElementsAre(touch(7, TouchPhase::Moved, {4, 1}, {3, 0}), touch(9, TouchPhase::Ended, {5, 5})));
    Step();
    EXPECT_THAT(input.touches(), testing::ElementsAre(touch(7, TouchPhase::Stationary, {4, 1})));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input.Push(KeyEvent{Key::Space, true});
    input.Push(PadAxisEvent{PadAxis::LeftX, 1});
    input.Push(TouchEvent{1, TouchPhase::Began, {}});
    // No releases are pushed. The press still shows for its own frame, and the loss of focus
    // supplies the release in the next.
    input.Push(FocusLostEvent{});
    EXPECT_EQ(Trace("Button1", 2), "DU");
    EXPECT_EQ(input.axis("Horizontal"), 0);
    // Trace has run two frames, so the touch has had its beginning and is now cancelled.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, KeysRampAnAxisEvenWhilePausedAndReverseAtOnce) {
    // With game time stopped, only real time can carry the ramp up to 1.
    Clock::SetTimeScale(0);
    input.Push(KeyEvent{Key::D, true});
    Step();
    EXPECT_THAT(input.axis("Horizontal"), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    RunFor(0.3f);
    EXPECT_EQ(input.axis("Horizontal"), 1);
    input.Push(KeyEvent{Key::D, false});
    input.Push(KeyEvent{Key::LeftArrow, true});
    // One frame is enough to get below zero: the axis does not ramp down from 1 first.
    Step();
    EXPECT_LT(input.axis("Horizontal"), 0);
}

TEST_F(InputTest, SticksHaveADeadZoneAddUpToOneAndUpIsNoseUp) {
    // A tenth is inside the dead zone and reads as 0.
    input.Push(PadAxisEvent{PadAxis::LeftX, 0.1f});
    input.Push(PadAxisEvent{PadAxis::LeftY, 1});
    input.SetVirtualAxis("Vertical", 0.5f);
    Step();
    EXPECT_EQ(input.axis("Horizontal"), 0);
    // The full stick and the virtual 0.5 work in the same direction, yet the result stops at a
    // size of 1. Its sign is the reverse of the pushed values.
    EXPECT_EQ(input.axis("Vertical"), -1);
}

TEST_F(InputTest, AnUnknownNameIsReportedOnce) {
    AllowErrors("Sideways");
    // The unknown name is asked for twice and reads as 0, but it may be logged only once.
    EXPECT_EQ(input.axis("Sideways") + input.axis("Sideways"), 0);
    Step();
    EXPECT_EQ(Logged("Sideways"), 1);
}

TEST(FramePacerTest, MakesUpForOversleepingButNotForALongFrame) {
    using namespace std::chrono_literals;
    const FramePacer::TimePoint due;
    // At 50 frames a second a frame takes 20 ms. The next one counts from when this one was due,
    // so being 3 ms late does not add up.
    EXPECT_EQ(FramePacer::NextDue(due, due + 3ms, 50), due + 20ms);
    // After half a second the schedule starts afresh from now, or some 25 frames would rush by to
    // catch up.
    EXPECT_EQ(FramePacer::NextDue(due, due + 500ms, 50), due + 500ms);
}

}  // namespace
}  // namespace reef
