#include <set>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/ui/buttons/button_color_mirrors.h"
#include "game/ui/buttons/image_styles.h"
#include "game/ui/buttons/tarvo_button.h"
#include "support/world_test.h"

namespace reef {
namespace {

class ButtonTintTest : public WorldTest {
protected:
    /// A button that is red, green when highlighted, blue when pressed and clear when locked, with a white label.
    void BuildButton(std::string_view onButton, std::string_view onLabel = "", std::string_view type = "Button") {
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

    void Point(void (PointerListener::*event)(const PointerEvent&)) {
        Object("Button").Notify<PointerListener>([event](PointerListener& listener) { (listener.*event)({}); });
    }

    Color label() { return On<Text>("Label").color; }
};

TEST_F(ButtonTintTest, AMenuLabelFollowsThePointerAndTheLock) {
    BuildButton("MenuButton: {}");
    EXPECT_EQ(label(), Color::white);
    Point(&PointerListener::OnPointerEnter);
    EXPECT_EQ(label(), Color::green);
    Point(&PointerListener::OnPointerDown);
    EXPECT_EQ(label(), Color::blue);

    SetInteractable(false);
    Point(&PointerListener::OnPointerUp);
    EXPECT_EQ(label(), Color::clear);
    SetInteractable(true);
    EXPECT_EQ(label(), Color::red);
}

TEST_F(ButtonTintTest, ARichMenuLabelIsTintedAtOnceAndKeepsItsHighlightWhenUnlocked) {
    BuildButton("MenuButtonRichText: {}");
    EXPECT_EQ(label(), Color::red);

    SetInteractable(false);
    On<Button>("Button").interactable = true;
    Point(&PointerListener::OnPointerEnter);
    Step();
    EXPECT_EQ(label(), Color::green);
}

TEST_F(ButtonTintTest, AMatchedLabelLooksLockedUntilItsStateIsSetAgain) {
    BuildButton("", "MatchButtonColor: {m_Button: ..}");
    SetInteractable(false);
    SetInteractable(true);
    EXPECT_EQ(label(), Color::clear);

    On<MatchButtonColor>("Label").SetButtonState("over");
    Step();
    EXPECT_EQ(label(), Color::green);
}

TEST_F(ButtonTintTest, MirrorsShowTheSameColourInEveryFrame) {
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
        Step(2);
        EXPECT_EQ(label(), usable) << mirror;
        SetInteractable(false);
        EXPECT_EQ(label(), locked) << mirror;
    }
}

TEST_F(ButtonTintTest, AWholeButtonFadesInRealTimeAndRefusesOtherTransitions) {
    BuildButton("", "", "TarvoButton");
    EXPECT_EQ(On<Text>("Label").tint(), Color::red);
    Clock::SetTimeScale(0);
    SetInteractable(false);
    RunFor(0.2f);
    EXPECT_EQ(On<Text>("Label").tint(), Color::clear);
    EXPECT_EQ(On<Image>("Button").tint(), Color::clear);

    AllowErrors("not supported");
    On<Button>("Button").transition = Button::Transition::None;
    SetInteractable(true);
    EXPECT_EQ(Logged("not supported"), 1);
}

TEST_F(ButtonTintTest, ARandomSpriteCanBeAnyOfItsPictures) {
    BuildButton("ImageRandomSprite: {sprites: [{size: 1}, {size: 2}, {size: 3}]}");
    std::set<float> shown;
    for (int i = 0; i < 40; ++i) {
        On<ImageRandomSprite>("Button").SetImageSprite();
        shown.insert(On<Image>("Button").sprite->size.x);
    }
    EXPECT_EQ(shown.size(), 3u);
}

}  // namespace
}  // namespace reef
