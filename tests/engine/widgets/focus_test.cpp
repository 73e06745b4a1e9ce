/*
 * Works menus with arrow keys, Return and a gamepad and checks which control has the focus after
 * each press. The focus is read from the scene: a ring object hangs under the control that has it,
 * and without a ring nothing is focused. Each press depends on where the one before it left the
 * focus.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class FocusTest : public WidgetTest {
protected:
    // Indents the given list so that it becomes the children of the screen in the YAML. Each
    // newline gets the four spaces that the first line already has.
    void BuildMenu(std::string_view children) {
        Build("- template: templates/ui/screen\n  children:\n    " + ReplaceAll(children, "\n", "\n    "));
        Step();
    }

    /// The name of the control that wears the ring.
    std::string Focused() {
        const Ref<GameObject> ring = FindObjectNamed("Focus Ring(Clone)");
        return ring ? ring->transform().parent()->gameObject().name : "";
    }

    std::string After(Key key) {
        PressKey(key);
        return Focused();
    }
};

TEST_F(FocusTest, ADirectionGoesToTheNearestControlInReachAndSubmitClicksIt) {
    BuildMenu(R"(
- {template: templates/ui/button, name: Top, with: {position: [0, 200]}}
- {template: templates/ui/button, name: Locked, with: {position: [0, 100]}, components: {Button: {interactable: false}}}
- {template: templates/ui/button, name: Side, with: {position: [400, 60]}}
- {template: templates/ui/button, name: Bottom, with: {position: [0, 0]}}
- {template: templates/ui/modal, name: Dialog, active: false, children: [{template: templates/ui/button, name: OK}]})");
    const EventCounter topClicks(On<Button>("Top").onClick);
    const EventCounter sideClicks(On<Button>("Side").onClick);

    // Return must neither click nor focus anything while no control has the focus.
    EXPECT_EQ(After(Key::Return), "");
    // The first direction only picks a starting control.
    EXPECT_EQ(After(Key::DownArrow), "Top");
    // Locked is nearer but can't be used, and Side is less far down but 400 to the side, so Bottom
    // wins.
    EXPECT_EQ(After(Key::DownArrow), "Bottom");
    // With nothing further down the focus stays and doesn't wrap round to the top.
    EXPECT_EQ(After(Key::DownArrow), "Bottom");
    Send(PadAxisEvent{PadAxis::LeftX, 0.9f});
    // The stick goes back to the middle, which ends the push and must not move the focus again.
    Send(PadAxisEvent{PadAxis::LeftX, 0});
    Send(PadButtonEvent{PadButton::A, true});
    Send(PadButtonEvent{PadButton::A, false});
    EXPECT_EQ(sideClicks.count, 1);

    Object("Dialog").SetActive(true);
    Step();
    // The open dialog takes the controls behind it out of reach, so Return can't click Side.
    EXPECT_EQ(After(Key::Return), "");
    EXPECT_EQ(After(Key::UpArrow), "OK");
    Destroy(Object("Dialog"));
    Step(3);
    // The focus returns to the control that had it before the dialog opened.
    EXPECT_EQ(Focused(), "Side");

    // Moving the mouse puts the ring away, and Return then has nothing to click.
    Send(MouseMoveEvent{{5, 5}, {1, 0}});
    EXPECT_EQ(After(Key::Return), "");
    EXPECT_EQ(std::pair(topClicks.count, sideClicks.count), std::pair(0, 1));
}

TEST_F(FocusTest, EachKindOfControlCanBeWorked) {
    BuildMenu(R"(
- {template: templates/ui/slider, with: {position: [0, 300], value: 0.5}}
- {template: templates/ui/text_field, with: {position: [0, 200]}}
- template: templates/ui/dropdown
  with: {position: [0, 100]}
  components: {Dropdown: {options: [a, b, c, d, e, f, g, h, i, j, k, l]}})");
    PressKey(Key::DownArrow);
    // Left and right change a focused slider by 0.05 instead of moving the focus.
    EXPECT_EQ(After(Key::RightArrow), "Slider");
    EXPECT_FLOAT_EQ(On<Slider>("Slider").value, 0.55f);

    const InputField& field = On<InputField>("Text Field");
    PressKey(Key::DownArrow);
    // A field reached by an arrow takes text at once, and Left then moves its caret.
    Type("reef");
    EXPECT_EQ(After(Key::LeftArrow), "Text Field");
    PressKey(Key::Return);
    // Return ends the editing and the next Return resumes it with the text kept.
    EXPECT_FALSE(field.isFocused());
    PressKey(Key::Return);
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.text, "reef");

    EXPECT_EQ(After(Key::DownArrow), "Dropdown");
    EXPECT_FALSE(field.isFocused());
    PressKey(Key::Return);
    Send(PadButtonEvent{PadButton::Down, true});
    // Holding the button repeats the move through all twelve options and stops at the last, which
    // the list must scroll into view.
    RunFor(3);
    Send(PadButtonEvent{PadButton::Down, false});
    EXPECT_EQ(Focused(), "l");
    EXPECT_TRUE(IsInReach(Object("l")));
    PressKey(Key::Return);
    Step();
    EXPECT_EQ(On<Dropdown>("Dropdown").value, 11);
    EXPECT_EQ(Focused(), "Dropdown");
}

TEST_F(FocusTest, AListWithoutControlsScrollsByItsBarAndAScreenThatIsNoMenuIsLeftAlone) {
    Build("- {template: templates/ui/screen, with: {isMenu: false}, children: [{template: templates/ui/button}]}");
    Step();
    EXPECT_EQ(After(Key::DownArrow), "");

    BuildMenu(R"(
- {template: templates/ui/scroll_list, with: {items: [{name: Page, components: {RectTransform: {size: [0, 900]}}}]}})");
    Step();
    // The page has no control of its own, so the scroll bar takes the focus and the next press
    // moves the content.
    EXPECT_EQ(After(Key::DownArrow), "Scrollbar");
    PressKey(Key::DownArrow);
    EXPECT_GT(On<ScrollView>("Scroll List").offset(), 50);
}

}  // namespace
}  // namespace reef
