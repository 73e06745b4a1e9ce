/*
 * Checks the controller that turns raw input into button flags and axes, and the component that
 * moves an object between lanes. The controller's results are read through static functions, and
 * each step refreshes them from the keys and virtual axes set before it. Lane changes are method
 * calls, with steps needed only for the glide.
 */
#include "game/player/input/input_controller.h"

#include "engine/input/input.h"
#include "game/player/input/lane_snap.h"
#include "support/world_test.h"

namespace reef {
namespace {

using InputControllerTest = WorldTest;

// Slot 7 is given the name Button2, so pressing E sets both slots and logs the line twice. The
// held frame and the release add no more, which is why the count is still 2 at the end.
TEST_F(InputControllerTest, FlagsLastOneRefreshAndOnlyPressesAreLogged) {
    Make<InputController>("debugMode: true, button7Name: Button2");
    Service<Input>().Push(KeyEvent{Key::E, true});
    Service<Input>().Push(KeyEvent{Key::Escape, true});
    Service<Input>().Push(KeyEvent{Key::LeftCommand, true});
    Step();
    EXPECT_TRUE(InputController::button2Down() && InputController::button7Down());
    EXPECT_TRUE(InputController::cancelButtonDown());
    EXPECT_FALSE(InputController::button1() || InputController::submitButtonDown());
    Step();
    EXPECT_TRUE(InputController::button2() && InputController::ctrlButtonDown());
    EXPECT_FALSE(InputController::button2Down() || InputController::cancelButtonDown());
    Service<Input>().Push(KeyEvent{Key::E, false});
    Step();
    EXPECT_TRUE(InputController::button2Up());
    EXPECT_EQ(Logged("Button2 down"), 2);
}

TEST_F(InputControllerTest, EachAxisFollowsItsOwnNameAndOutlastsTheComponent) {
    InputController& controller = Make<InputController>();
    Service<Input>().SetVirtualAxis("Horizontal", 0.1f);
    Service<Input>().SetVirtualAxis("Vertical", 0.2f);
    Service<Input>().SetVirtualAxis("Right Horizontal", 0.3f);
    Service<Input>().SetVirtualAxis("Right Vertical", 0.4f);
    Step();
    DestroyNow(controller);
    Step();
    // The vertical axis comes out negated. The values stay after the controller is destroyed
    // because they don't live in the component.
    EXPECT_THAT((std::array{InputController::leftHorizontalAxis(), InputController::leftVerticalAxis(),
                            InputController::rightHorizontalAxis(), InputController::rightVerticalAxis()}),
                testing::ElementsAre(0.1f, -0.2f, 0.3f, 0.4f));
}

using LaneSnapTest = WorldTest;

TEST_F(LaneSnapTest, SnapsOutwardGlidesInwardAndFollowsTheLatestChange) {
    LaneSnap& lanes = Make<LaneSnap>("playerTransform: ., laneChangeSpeed: 5");
    const auto x = [&] { return lanes.transform().position().x; };
    Step();
    lanes.CurrentLaneDecrease();
    lanes.CurrentLaneDecrease();
    // Read without a step in between, so the outward move is immediate.
    EXPECT_EQ(x(), -5.25f);

    lanes.CurrentLaneIncrease();
    Step();
    EXPECT_THAT(x(), testing::AllOf(testing::Gt(-5.25f), testing::Lt(-4)));
    EXPECT_TRUE(RunUntil([&] { return x() == -1.95f; }, 3));

    // Five changes with no step between them: the glide follows the lane they end on, not each one
    // in turn.
    lanes.CurrentLaneDecrease();
    for (int i = 0; i < 4; ++i) lanes.CurrentLaneIncrease();
    RunFor(3);
    EXPECT_EQ(lanes.currentLane, 3);
    EXPECT_EQ(x(), 5.25f);
}

}  // namespace
}  // namespace reef
