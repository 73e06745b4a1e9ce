/*
 * Builds small scenes from inline text and checks the helpers that keep a form in step with its
 * surroundings. Each test finds components by object name, changes one of them, and reads the
 * effect on another.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"
#include "game/online/accounts/connection_listeners.h"
#include "game/online/accounts/forms/user_registration_validator.h"
#include "support/world_test.h"

namespace reef {
namespace {

using FormPartsTest = WorldTest;

TEST_F(FormPartsTest, TheSubmitButtonIsLockedWhileAnyInputIsBlank) {
    Build(R"(
- {name: First, components: {InputField: {text: marlin}}}
- {name: Second, components: {InputField: }}
- {name: Submit, components: {Button: , FormSubmitButton: {inputs: [First, Second]}}}
)");
    // The middle value unlocks the button and the last must lock it again. First keeps "marlin"
    // throughout, so Second alone decides, and two spaces count as blank.
    for (const auto& [text, isUsable] : {std::pair{"", false}, {" x ", true}, {"  ", false}}) {
        On<InputField>("Second").SetText(text);
        // Called by hand, so the result does not depend on whether SetText notifies the button.
        On<FormSubmitButton>("Submit").OnValueChanged();
        EXPECT_EQ(On<Button>("Submit").interactable, isUsable) << text;
    }
}

TEST_F(FormPartsTest, ThePrivacyButtonFollowsItsScreensAlsoWhilePaused) {
    Build(R"(
- {name: Hidden, components: {Canvas: {enabled: false}}}
- {name: Form, components: {Canvas: }}
- {name: Label, components: {Text: }}
- {name: Privacy, components: {Image: , Button: , UserPrivacyPolicyButton: {canvases: [Hidden, Form], buttonText: Label}}}
)");
    // Scaled time stands still from here, so the button has to notice its canvases by other means.
    // Hidden stays disabled, so one enabled canvas is enough to show it.
    Clock::SetTimeScale(0);
    for (const bool isShown : {false, true}) {
        On<Canvas>("Form").SetEnabled(isShown);
        RunFor(0.3f);
        EXPECT_EQ(On<Button>("Privacy").enabled(), isShown);
        EXPECT_EQ(On<Image>("Privacy").enabled(), isShown);
        EXPECT_EQ(On<Text>("Label").enabled(), isShown);
    }
}

TEST_F(FormPartsTest, NewsOfTheConnectionReachesEnabledListenersAndIsShownLiterally) {
    Build("- {name: Status, components: {Text: , UserConnectionStatus: , PlayerServerListener: }}");
    auto& listener = On<PlayerServerListener>("Status");
    const EventCounter connections(listener.onServerConnect);
    PlayerEvents::eventConnectToServer.Invoke();
    // A disabled listener must miss the second event, which keeps the count at 1.
    listener.SetEnabled(false);
    PlayerEvents::eventConnectToServer.Invoke();
    EXPECT_EQ(connections.count, 1);

    GameEvents::eventUserLoginFail.Invoke("<b>No");
    EXPECT_EQ(On<Text>("Status").text, "<b>No");
    EXPECT_FALSE(On<Text>("Status").richText);
}

}  // namespace
}  // namespace reef
