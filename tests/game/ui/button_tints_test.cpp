/*
 * Checks how labels and images take their colour from a button, a panel or a setting of their own.
 * Most tests build one button with four distinct state colours, change its state by a pointer
 * event or by its lock, and read the colour of the label below it. Colour changes may need a frame
 * to show, so the helpers step the world after building and after locking.
 */
#include <set>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/ui/buttons/button_color_mirrors.h"
#include "game/ui/buttons/cancel_play_button.h"
#include "game/ui/buttons/image_styles.h"
#include "game/ui/buttons/tarvo_button.h"
#include "support/world_test.h"

namespace reef {
namespace {

class ButtonTintTest : public WorldTest {
protected:
    /// A button that is red, green when highlighted, blue when pressed and clear when locked, with a white label.
    void BuildButton(std::string_view onButton, std::string_view onLabel = "", std::string_view type = "Button") {
        // The arguments are pasted in as further components of the button and of the label. An
        // empty one leaves a trailing comma, which YAML allows.
        Build(fmt::format(R"(
          - name: Button
            components: {{Image: {{}}, {}: {{colors: [red, green, blue, clear]}}, {}}}
            children: [{{name: Label, components: {{Text: {{}}, {}}}}}])",
                          type, onButton, onLabel));
        Step();
    }

    void SetInteractable(bool interactable) {
        On<Button>("Button").interactable = interactable;
        Step();
    }

    // Takes the handler as a pointer to member, so that one helper can send enter, down and up
    // with an empty event.
    void Point(void (PointerListener::*event)(const PointerEvent&)) {
        Object("Button").Notify<PointerListener>([event](PointerListener& listener) { (listener.*event)({}); });
    }

    Color label() { return On<Text>("Label").color; }
};

TEST_F(ButtonTintTest, AMenuLabelFollowsThePointerAndTheLock) {
    BuildButton("MenuButton: {}");
    // The label keeps its own white until the first pointer event, although the button's normal
    // colour is red.
    EXPECT_EQ(label(), Color::white);
    Point(&PointerListener::OnPointerEnter);
    EXPECT_EQ(label(), Color::green);
    Point(&PointerListener::OnPointerDown);
    EXPECT_EQ(label(), Color::blue);

    SetInteractable(false);
    // Letting go while locked must not bring a highlight back.
    Point(&PointerListener::OnPointerUp);
    EXPECT_EQ(label(), Color::clear);
    SetInteractable(true);
    // Unlocking gives the normal colour, not the highlight, though the pointer has not left.
    EXPECT_EQ(label(), Color::red);
}

TEST_F(ButtonTintTest, ARichMenuLabelIsTintedAtOnceAndKeepsItsHighlightWhenUnlocked) {
    BuildButton("MenuButtonRichText: {}");
    EXPECT_EQ(label(), Color::red);

    SetInteractable(false);
    // Set directly and without a step, so that the pointer enters before a frame has seen the
    // button unlocked. The step after that must not put red over the green.
    On<Button>("Button").interactable = true;
    Point(&PointerListener::OnPointerEnter);
    Step();
    EXPECT_EQ(label(), Color::green);
}

TEST_F(ButtonTintTest, AMatchedLabelLooksLockedUntilItsStateIsSetAgain) {
    BuildButton("", "MatchButtonColor: {m_Button: ..}");
    SetInteractable(false);
    SetInteractable(true);
    // Unlocking alone does not refresh this label; it stays clear until a state is set by name.
    EXPECT_EQ(label(), Color::clear);

    On<MatchButtonColor>("Label").SetButtonState("over");
    Step();
    EXPECT_EQ(label(), Color::green);
}

TEST_F(ButtonTintTest, MirrorsShowTheSameColourInEveryFrame) {
    // Each case holds the mirror, then the label's colour while the button is usable and while it
    // is locked. Blending adds the label's own white: red (1, 0, 0, 1) gives (2, 1, 1, 2), and
    // clear gives plain white.
    const std::tuple<const char*, Color, Color> cases[] = {
        {"GraphicUseButtonColor: {sourceButton: ..}", Color::white, Color::white.WithAlpha(0)},
        {"GraphicUseButtonColor: {sourceButton: .., alphaOnly: false}", Color::red, Color::clear},
        {"GraphicUseButtonColor: {sourceButton: .., alphaOnly: false, blendColors: true}", {2, 1, 1, 2}, Color::white},
        {"RichTextUseButtonColor: {sourceButton: ..}", Color::red, Color::clear},
        {"GraphicUseGraphicColor: {sourceGraphic: ..}", {2, 2, 2, 2}, {2, 2, 2, 2}},
        {"GraphicUseGraphicColor: {}", Color::white, Color::white},
    };
    for (const auto& [mirror, usable, locked] : cases) {
        Restart();
        BuildButton("", mirror);
        // The extra frames show that blending starts from the label's first colour; adding to the
        // last result would grow with each frame.
        Step(2);
        EXPECT_EQ(label(), usable) << mirror;
        SetInteractable(false);
        EXPECT_EQ(label(), locked) << mirror;
    }
}

TEST_F(ButtonTintTest, AWholeButtonFadesInRealTimeAndRefusesOtherTransitions) {
    BuildButton("", "", "TarvoButton");
    EXPECT_EQ(On<Text>("Label").tint(), Color::red);
    // With the clock stopped, the fade can only finish if it runs on real time.
    Clock::SetTimeScale(0);
    SetInteractable(false);
    RunFor(0.2f);
    EXPECT_EQ(On<Text>("Label").tint(), Color::clear);
    EXPECT_EQ(On<Image>("Button").tint(), Color::clear);

    // The error has to be allowed before the change that logs it.
    AllowErrors("not supported");
    On<Button>("Button").transition = Button::Transition::None;
    SetInteractable(true);
    EXPECT_EQ(Logged("not supported"), 1);
}

TEST_F(ButtonTintTest, ARandomSpriteCanBeAnyOfItsPictures) {
    BuildButton("ImageRandomSprite: {sprites: [{size: 1}, {size: 2}, {size: 3}]}");
    std::set<float> shown;
    // If the three pictures are equally likely, 40 draws miss one of them less than once in a
    // million runs.
    for (int i = 0; i < 40; ++i) {
        On<ImageRandomSprite>("Button").SetImageSprite();
        shown.insert(On<Image>("Button").sprite->size.x);
    }
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(ButtonTintTest, AnImageFollowsItsButtonItsFillOrItsSetting) {
    BuildButton("ImageUseButtonColor: {sourceButton: .}");
    EXPECT_EQ(On<Image>("Button").color, Color::red);
    SetInteractable(false);
    EXPECT_EQ(On<Image>("Button").color, Color::clear);

    Build(R"(
      - {name: Gauge, components: {Image: {fillAmount: 0.25}, ImageFillGradient: {gradient: [[0, black], [1, white]]}}}
      - {name: Lamp, components: {Image: , SetImageColor: {color: blue}}})");
    Step();
    // A quarter of the way from black to white is 0.25 in each channel.
    EXPECT_FLOAT_EQ(On<Image>("Gauge").color.g, 0.25f);
    // The lamp's setting is not applied on its own, only when SetColor is called.
    EXPECT_EQ(On<Image>("Lamp").color, Color::white);
    On<SetImageColor>("Lamp").SetColor();
    EXPECT_EQ(On<Image>("Lamp").color, Color::blue);
}

TEST_F(ButtonTintTest, CompanionsTakeTheAlphaOfTheirPanelAndAShadowTheTextOfItsMaster) {
    Build(R"(
      - name: Panel
        components: {Image: , MatchImageAlpha: {parentImage: ., textObject: Label, buttonObject: Icon}}
        children:
          - {name: Label, components: {Text: {text: Dive, color: red, alignment: MiddleRight}}}
          - {name: Icon, components: {Image: {color: green}}}
          - {name: Shade, components: {Text: , Shadow: {effectColor: blue}, ShadowText: {MasterText: Label}}})");
    On<Image>("Panel").color.a = 0.5f;
    Step();
    // Only the alpha comes from the panel; the label stays red and the icon green.
    EXPECT_EQ(label(), Color::red.WithAlpha(0.5f));
    EXPECT_EQ(On<Image>("Icon").color, Color::green.WithAlpha(0.5f));
    const Text& shade = On<Text>("Shade");
    // The text and alignment are the master's, but the colour is the blue of the Shadow effect,
    // not the master's red.
    EXPECT_EQ(std::tie(shade.text, shade.alignment, shade.color),
              std::tuple("Dive", TextAnchor::MiddleRight, Color::blue));
}

TEST_F(ButtonTintTest, CancellingUnlocksTheStartButtonIfThereIsOne) {
    auto& cancel = Make<CancelPlayButton>();
    // There is no start button yet, and this call must pass without one.
    cancel.EnableStartGameButton();
    Build("[{name: StartGame Button, components: {Button: {interactable: false}}}]");
    cancel.EnableStartGameButton();
    EXPECT_TRUE(On<Button>("StartGame Button").interactable);
}

}  // namespace
}  // namespace reef
