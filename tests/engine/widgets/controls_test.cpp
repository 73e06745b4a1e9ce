/*
 * Builds controls on a canvas and works them with the pointer, wheel and keyboard, then checks
 * their state and how often their events fired. Event counters are attached after the canvas is
 * built, so they count what the input causes and not the setup. Held keys and the clipboard last
 * from one call to the next, so the order of the calls in a test matters.
 */
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "support/widget_test.h"

// The controls as the theme's templates put them together.

namespace reef {
namespace {

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, GroupKeepsExactlyOneToggleOn) {
    BuildCanvas(R"(
- template: templates/ui/row
  name: Bets
  components: {ToggleGroup: {}}
  children:
    - {template: templates/ui/choice, name: Low, with: {isOn: true}}
    - {template: templates/ui/choice, name: High})");
    const EventCounter lowChanges(On<Toggle>("Low").onValueChanged);

    Click("High");
    // A second click on the toggle that is on must not turn it off, and Low must not hear of it
    // again.
    Click("High");
    EXPECT_EQ(On<ToggleGroup>("Bets").ActiveToggle(), &On<Toggle>("High"));
    EXPECT_TRUE(On<Toggle>("High").whenOn->activeSelf());
    EXPECT_FALSE(On<Toggle>("Low").whenOn->activeSelf());
    EXPECT_EQ(lowChanges.count, 1);

    // Once the group allows it, the same click does turn the last toggle off.
    On<ToggleGroup>("Bets").allowSwitchOff = true;
    Click("High");
    EXPECT_FALSE(On<ToggleGroup>("Bets").AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerWithinItsRange) {
    BuildCanvas("- {template: templates/ui/slider, components: {Slider: {minValue: 10, maxValue: 20}}}");
    Slider& slider = On<Slider>("Slider");

    Click("Slider");
    // A click in the middle of the slider picks the middle of 10 to 20.
    EXPECT_NEAR(slider.value, 15, 0.01f);
    EXPECT_THAT(CenterOf("Handle"), IsNear(CenterOf("Slider"), 0.1f));
    // The pointer ends far beyond the end of the slider, and the value stops at the maximum.
    Drag(CenterOf("Handle"), {1275, 5});
    EXPECT_EQ(slider.value, 20);

    const EventCounter changes(slider.onValueChanged);
    // The slider already stands at its maximum, so asking for more must raise no event.
    slider.SetValue(99);
    EXPECT_EQ(changes.count, 0);
}

TEST_F(ControlsTest, ListScrollsByWheelBarAndDragAndADragIsNoClick) {
    BuildCanvas(R"(
- template: templates/ui/scroll_list
  name: List
  with:
    size: [400, 200]
    items:
      - {name: First, components: {RectTransform: {size: [0, 300]}, Image: {}, Button: {}}}
      - {name: Last, components: {RectTransform: {size: [0, 300]}, Image: {}}})");
    const ScrollView& view = On<ScrollView>("List");
    const EventCounter clicks(On<Button>("First").onClick);
    const Vector2 middle = CenterOf("List");

    // Y grows upward, so dragging up by 50 moves the content up and the offset to about 50. The
    // pointer goes down and up on the same button, and only the distance keeps this from being a
    // click.
    Drag(middle, middle + Vector2(0, 50));
    EXPECT_NEAR(view.offset(), 50, 1);
    EXPECT_EQ(clicks.count, 0);
    // Three pixels are too few to count as a drag, so the button is still clicked.
    Drag(middle, middle + Vector2(0, 3));
    EXPECT_EQ(clicks.count, 1);

    Send(WheelEvent{{0, 5}});
    EXPECT_EQ(view.offset(), 0);
    // Pulling the handle to the bottom of the screen must end the scroll exactly where the lower
    // edges of the last item and the viewport meet.
    Drag(CenterOf("Handle"), {CenterOf("Handle").x, 0});
    EXPECT_NEAR(PixelsOf("Last").y, PixelsOf("Viewport").y, 0.1f);

    // With both items gone nothing is left to scroll, so the offset must stay at zero and the bar
    // hide.
    Object("Last").SetActive(false);
    Object("First").SetActive(false);
    Step(2);
    EXPECT_EQ(view.offset(), 0);
    EXPECT_FALSE(Object("Scrollbar").activeSelf());
}

TEST_F(ControlsTest, AFlickedRowGlidesOnAndComesToRestWithinItsContent) {
    BuildCanvas(R"(
- name: Row
  components: {RectTransform: {size: [400, 100]}, Image: {}, ScrollView: {content: Content, vertical: false}}
  children: [{name: Content, components: {RectTransform: {anchor: StretchLeft, size: [1000, 0]}}}])");
    // Drags to the left by the given distance in each of ten frames, lets go while still moving
    // and waits until the glide has died away. Returns how far the content then stands to the left
    // of the row. Each flick starts where the one before it ended.
    const auto flick = [&](float pixelsAFrame) {
        MoveMouse(CenterOf("Row"));
        HoldMouse(true);
        for (int frame = 1; frame <= 10; ++frame) MoveMouse(CenterOf("Row") - Vector2(pixelsAFrame * frame, 0));
        HoldMouse(false);
        RunFor(3);
        return PixelsOf("Row").x - PixelsOf("Content").x;
    };
    // 100 by hand, and then 600 a second that die away by a factor of e in a quarter of a second.
    EXPECT_NEAR(flick(10), 250, 15);
    // The content is 1000 wide in a row of 400, so 600 is as far as it goes. From about 250 this
    // flick would reach 1250: 400 by hand and 600 by gliding.
    EXPECT_NEAR(flick(40), 600, 0.01f);
    EXPECT_NEAR(flick(-40), 0, 0.01f);
}

TEST_F(ControlsTest, DropdownOpensOnScreenChoosesAndClosesOnAClickElsewhere) {
    // The dropdown sits at the bottom edge, where a list that opened downward would leave the
    // screen.
    BuildCanvas(R"(
- {template: templates/ui/dropdown, with: {options: [Cod, Eel, Ray], anchor: Bottom}}
- {template: templates/ui/button, name: Other})");
    Dropdown& dropdown = On<Dropdown>("Dropdown");
    const EventCounter otherClicks(On<Button>("Other").onClick);

    Click("Dropdown");
    ASSERT_TRUE(ScreenRectOf(Object("Ray")));
    Click("Ray");
    EXPECT_EQ(dropdown.value, 2);
    EXPECT_EQ(dropdown.captionText->text, "Ray");
    EXPECT_FALSE(dropdown.isExpanded());

    Click("Dropdown");
    // The click outside is used up by closing the list and must not reach the button beneath.
    Click("Other");
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(otherClicks.count, 0);
}

// Puts three text fields in a column for its tests: an ordinary one, one that can't be used and a
// password. No field has the focus at first, so a test must click or press Tab before it types.
class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        BuildCanvas(R"(
- template: templates/ui/column
  children:
    - {template: templates/ui/text_field, name: User}
    - {template: templates/ui/text_field, name: Locked, components: {InputField: {interactable: false}}}
    - {template: templates/ui/text_field, name: Password, with: {contentType: Password}})");
    }

    InputField& user() { return On<InputField>("User"); }
    InputField& password() { return On<InputField>("Password"); }

    /// Where the caret before that character of the user field stands on the screen.
    Vector2 PointBefore(std::size_t offset) {
        // Carets are measured from the lower left corner of the text, so that corner on the screen
        // is added. The caret is not scaled, which holds while a canvas unit is one pixel. Half
        // its height puts the point in the middle of the line rather than on its edge.
        const Text& shown = *user().textComponent;
        const Vector2 origin = ScreenBounds(shown.transform(), shown.rectTransform().rect()).min();
        const Caret caret = user().textComponent->layout().CaretAt(offset);
        return origin + caret.bottom + Vector2(0, caret.height / 2);
    }

    void WithControl(Key key) {
        Send(KeyEvent{Key::LeftControl, true});
        PressKey(key);
        // Control must be let go, or the next key would be taken as another shortcut.
        Send(KeyEvent{Key::LeftControl, false});
    }
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    // Nothing has the focus yet, so this text must not turn up in the field.
    Type("unheard");
    Click("User");
    Type("niñoo");
    // From niñoo the keys give niño, step before the o, remove both bytes of ñ, go to the start
    // and delete the n, which leaves io.
    for (const Key key : {Key::Backspace, Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete}) PressKey(key);
    EXPECT_EQ(user().text, "io");

    Service<Clipboard>().SetText("<b>\nr");
    Send(KeyEvent{Key::LeftControl, true});
    PressKey(Key::V);
    // The pasted newline is dropped, as the field has one line.
    EXPECT_EQ(user().text, "<b>rio");
    // Six glyphs for six characters show that the typed tag is displayed and not read as markup.
    EXPECT_EQ(user().textComponent->layout().glyphs.size(), 6u);
}

TEST_F(InputFieldTest, TabSkipsLockedFieldsAndEnterSubmits) {
    const EventCounter userEnds(user().onEndEdit);
    const EventCounter submits(password().onSubmit);
    PressKey(Key::Tab);
    // The first Tab focuses the user field and the second passes over the locked one to the
    // password.
    PressKey(Key::Tab);
    Type("señal");
    PressKey(Key::Return);

    EXPECT_EQ(password().text, "señal");
    // Five dots stand for six bytes, so the mask counts characters.
    EXPECT_EQ(password().textComponent->text, "•••••");
    EXPECT_EQ(userEnds.count, 1);
    EXPECT_EQ(submits.count, 1);
    EXPECT_FALSE(password().isFocused());
}

TEST_F(InputFieldTest, LimitsWhatIsTypedAndKeepsTheCaretInView) {
    user().contentType = InputField::ContentType::Decimal;
    user().characterLimit = 5;
    Click("User");
    Type("-1a.2.-3456");
    // Refused are the letter, the second point and the minus that isn't at the start. The 3 fills
    // the fifth place, so the rest is dropped.
    EXPECT_EQ(user().text, "-1.23");

    // A limit of zero means no limit, and a hundred digits force the text to scroll to keep the
    // caret visible.
    user().characterLimit = 0;
    Type(std::string(100, '0'));
    EXPECT_TRUE(ScreenRectOf(user().caret->gameObject()));
    ClickAt({5, 5});
    EXPECT_FALSE(user().isFocused());
}

TEST_F(InputFieldTest, SelectsByShiftAndDragAndReplacesTheSelection) {
    Click("User");
    Type("coral reef");
    Send(KeyEvent{Key::LeftShift, true});
    for (int i = 0; i < 4; ++i) PressKey(Key::LeftArrow);
    Send(KeyEvent{Key::LeftShift, false});
    EXPECT_EQ(user().selectedText(), "reef");
    // The highlight and the caret take turns: while something is selected the caret is hidden.
    EXPECT_TRUE(user().selection->isActiveAndEnabled());
    EXPECT_FALSE(user().caret->isActiveAndEnabled());
    Type("tide");
    EXPECT_EQ(user().text, "coral tide");
    EXPECT_EQ(user().selectedText(), "");

    Drag(PointBefore(0), PointBefore(5));
    EXPECT_EQ(user().selectedText(), "coral");
    Service<Clipboard>().SetText("sea");
    WithControl(Key::V);
    EXPECT_EQ(user().text, "sea tide");

    // An arrow without Shift ends a selection at its own side; a refused character leaves it be.
    Send(KeyEvent{Key::LeftShift, true});
    PressKey(Key::Home);
    Send(KeyEvent{Key::LeftShift, false});
    // The selection runs from 3 back to 0 with the caret at 0. The arrow goes to its right side at
    // 3, not one step on to 1, so the next character lands after sea.
    PressKey(Key::RightArrow);
    Type("!");
    EXPECT_EQ(user().text, "sea! tide");
    // Changing the type leaves the text that is already there alone and judges only new input.
    user().contentType = InputField::ContentType::Integer;
    WithControl(Key::A);
    Type("x");
    EXPECT_EQ(user().selectedText(), "sea! tide");
    PressKey(Key::Delete);
    EXPECT_EQ(user().text, "");
}

TEST_F(InputFieldTest, AClickPutsTheCaretWhereItLands) {
    Click("User");
    Type("coral tide");
    // Takes the focus away, so that the next click has to focus the field and place the caret at
    // once.
    ClickAt({5, 5});
    ClickAt(PointBefore(5));
    Type("!");
    EXPECT_EQ(user().text, "coral! tide");
    ClickAt(PointBefore(0));
    PressKey(Key::Delete);
    EXPECT_EQ(user().text, "oral! tide");

    Send(KeyEvent{Key::LeftShift, true});
    // With Shift held the click keeps the caret at 0 as the fixed end and selects up to the point.
    ClickAt(PointBefore(4));
    Send(KeyEvent{Key::LeftShift, false});
    EXPECT_EQ(user().selectedText(), "oral");
}

TEST_F(InputFieldTest, CopiesAndCutsButNeverAPassword) {
    Click("User");
    Type("marlin");
    WithControl(Key::A);
    WithControl(Key::C);
    EXPECT_EQ(Service<Clipboard>().text(), "marlin");
    EXPECT_EQ(user().text, "marlin");
    WithControl(Key::X);
    EXPECT_EQ(user().text, "");
    EXPECT_EQ(Service<Clipboard>().text(), "marlin");

    Click("Password");
    Type("secret");
    WithControl(Key::A);
    WithControl(Key::C);
    WithControl(Key::X);
    // The old clipboard text is still there, so neither shortcut wrote the password to it, and the
    // cut removed nothing.
    EXPECT_EQ(Service<Clipboard>().text(), "marlin");
    EXPECT_EQ(password().text, "secret");
    // The refused shortcuts left the selection in place, so typing replaces the whole password.
    Type("new");
    EXPECT_EQ(password().text, "new");
}

}  // namespace
}  // namespace reef
