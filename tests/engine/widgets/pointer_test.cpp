/*
 * Sends mouse and touch input to widgets and checks which of them receives it, and what the
 * pointer queries report about the same layout. Most cases share one masked window with a button
 * in the centre of the screen, and a transparent cover that is inactive until a test needs it.
 * Changes to the layout are followed by a step before the next input or query, so that both work
 * on the new layout.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_queries.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class PointerTest : public WidgetTest {
protected:
    // Window covers x from 490 to 790 and Play 590 to 690. Icon lies on top of Play, so a click at
    // the button's centre hits a child and still has to reach the button. The pressed colour has
    // no fade, so a test can read it at once.
    PointerTest() {
        BuildCanvas(R"(
- name: Window
  components: {RectTransform: {size: 300}, Canvas: {}, CanvasGroup: {}, Mask: {}, EventSystem: {}}
  children:
    - name: Play
      components: {RectTransform: {size: 100}, Image: {}, Button: {colors: {pressedColor: red, fadeDuration: 0}}}
      children: [{name: Icon, components: {Image: {}}}]
- {name: Cover, active: false, components: {Image: {color: clear}}})");
    }

    Button& play() { return On<Button>("Play"); }
};

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheButton) {
    const EventCounter clicks(play().onClick);
    MoveMouse(CenterOf("Play"));
    EXPECT_EQ(play().currentState(), SelectionState::Highlighted);
    EXPECT_TRUE(IsPointerOverInterface());
    HoldMouse(true);
    EXPECT_EQ(On<Graphic>("Play").tint(), Color::red);
    HoldMouse(false);
    EXPECT_EQ(clicks.count, 1);

    // Neither half of a click is enough: the first drag only releases on the button, the second
    // only presses it. The second also leaves the pointer at {5, 5}, outside the window, for the
    // checks below.
    Drag({5, 5}, CenterOf("Play"));
    Drag(CenterOf("Play"), {5, 5});
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(play().currentState(), SelectionState::Normal);
    EXPECT_FALSE(IsPointerOverInterface());
}

TEST_F(PointerTest, WhatKeepsAClickFromAButton) {
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"locked", [&](bool on) { play().interactable = !on; }},
        {"group locked", [&](bool on) { On<CanvasGroup>("Window").interactable = !on; }},
        {"group lets through", [&](bool on) { On<CanvasGroup>("Window").blocksRaycasts = !on; }},
        {"canvas off", [&](bool on) { On<Canvas>("Window").SetEnabled(!on); }},
        {"events off", [&](bool on) { On<EventSystem>("Window").SetEnabled(!on); }},
        {"covered", [&](bool on) { Object("Cover").SetActive(on); }},
        {"masked",
         [&](bool on) {
             // At 250 the button spans 840 to 940, wholly outside the window that masks it.
             On<RectTransform>("Play").SetAnchoredPosition({on ? 250 : 0, 0});
         }},
        {"shrunk away", [&](bool on) { play().transform().SetLocalScale(Vector3(on ? 0 : 1)); }},
    };
    for (const auto& [name, set] : obstacles) {
        const EventCounter clicks(play().onClick);
        // The second pass takes the obstacle away again. It shows that the obstacle alone stopped
        // the click, and it leaves the button usable for the next case.
        for (const bool isInTheWay : {true, false}) {
            set(isInTheWay);
            Step();
            Click("Play");
            EXPECT_EQ(clicks.count, isInTheWay ? 0 : 1) << name;
        }
    }
}

// The sorting order lifts Window above Cover, which otherwise lies on top. Moved by 150, Play
// spans 740 to 840, but the mask ends at 790: a point at 820 finds Cover, and the visible
// rectangle is only 50 wide.
TEST_F(PointerTest, QueriesSeeSortingOrderAndMasks) {
    Object("Cover").SetActive(true);
    On<Canvas>("Window").sortingOrder = 1;
    On<RectTransform>("Play").SetAnchoredPosition({150, 0});
    Step();

    EXPECT_THAT(WidgetsAt({760, 360}), testing::ElementsAre(&Object("Icon"), &Object("Play"), &Object("Cover")));
    EXPECT_EQ(TopmostWidgetAt({820, 360}), &Object("Cover"));
    EXPECT_EQ(ScreenRectOf(Object("Play")), (Rect{740, 310, 50, 100}));

    On<CanvasGroup>("Window").alpha = 0;
    Step();
    EXPECT_FALSE(ScreenRectOf(Object("Play")));
}

TEST_F(PointerTest, ButtonMayDestroyItsWindowWhileItIsClicked) {
    const Ref<GameObject> window = Object("Window");
    // The listener destroys the button, its event and the window's EventSystem while that event is
    // still being invoked.
    play().onClick.AddListener(&owner, [&] { DestroyNow(window); });
    Click("Play");
    // With the window gone, a click at the same place must do nothing.
    ClickAt({640, 360});
    EXPECT_FALSE(window);
    EXPECT_FALSE(IsPointerOverInterface());
}

using OnScreenControlsTest = WidgetTest;

// A touch belongs to the control it began on. Finger 1 drags far past the stick's edge, where the
// axis stops at 1; finger 2 slides from the button onto the stick, yet goes on holding Button1 and
// does not disturb the axis.
TEST_F(OnScreenControlsTest, EachFingerStaysWithItsControl) {
    BuildCanvas(R"(
- {template: templates/ui/stick, name: Stick}
- {template: templates/ui/action_button, name: Bite, with: {button: Button1}})");
    Input& input = Service<Input>();
    const Vector2 stick = CenterOf("Stick");

    Send(TouchEvent{1, TouchPhase::Began, stick});
    Send(TouchEvent{2, TouchPhase::Began, CenterOf("Bite")});
    Send(TouchEvent{1, TouchPhase::Moved, stick + Vector2(900, 0)});
    Send(TouchEvent{2, TouchPhase::Moved, stick - Vector2(50, 0)});
    Step();
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1);
    EXPECT_TRUE(input.button("Button1").held());

    Send(TouchEvent{2, TouchPhase::Cancelled, stick});
    Step();
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1);
    EXPECT_FALSE(input.button("Button1").held());

    // Finger 1 is never lifted, so the stick has to reset its axis itself when it is switched off.
    Object("Stick").SetActive(false);
    Step();
    EXPECT_EQ(input.axis("Horizontal"), 0);
}

}  // namespace
}  // namespace reef
