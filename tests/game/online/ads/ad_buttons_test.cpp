/*
 * Checks four small ad components by the events they raise and the widgets they colour, each built
 * from a short scene text or made directly. Where a result takes time, the test runs the world
 * until the event has been counted or a limit in seconds has passed.
 */
#include "game/online/ads/ad_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"
#include "game/online/ads/ads_initializer.h"
#include "support/world_test.h"

namespace reef {
namespace {

using AdButtonsTest = WorldTest;

TEST_F(AdButtonsTest, TheBackButtonLetsItsSoundEndFirst) {
    const EventCounter closings(GameEvents::eventDespawnAdCanvas);
    Build(
        "- {name: Back, components: {AudioSource: {clip: sounds/interface#Start}, AdCanvasButton: {buttonAudio: .}}}");
    auto& back = On<AdCanvasButton>("Back");
    back.buttonAudio->Play();
    back.StartRoutine(back.OnBackButtonDown());
    // Two frames in, the clip is still playing, so the closing event must be held back.
    Step(2);
    EXPECT_EQ(closings.count, 0);
    EXPECT_TRUE(RunUntil([&] { return closings.count == 1; }, 5));
}

TEST_F(AdButtonsTest, ALabelTakesTheColourOfItsButtonsState) {
    Build("- {name: Watch, components: {Text: , Button: {targetGraphic: ~}, WatchRewardAdButton: {labelText: .}}}");
    auto& button = On<Button>("Watch");
    for (const bool isUsable : {false, true}) {
        button.interactable = isUsable;
        // The label follows the button during a frame, so a changed state needs a Step before it
        // shows.
        Step();
        EXPECT_EQ(On<Text>("Watch").color, isUsable ? button.colors.normalColor : button.colors.disabledColor);
    }
}

TEST_F(AdButtonsTest, OneClickInFiveAsksForTheOtherGames) {
    const EventCounter requests(GameEvents::eventSpawnOtherGamesCanvas);
    Build("- {name: Play, components: {Button: , ShowOtherGamesScreen: }}");
    for (int click = 0; click < 1000; ++click) On<Button>("Play").Press();
    // One in five of 1000 clicks gives 200, with a standard deviation of sqrt(1000 * 0.2 * 0.8),
    // about 12.6. The margin of 50 is nearly four deviations, so chance alone hardly ever fails
    // this.
    EXPECT_NEAR(requests.count, 200, 50);
}

TEST_F(AdButtonsTest, TheSampleShowsAVideoToItsEnd) {
    auto& sample = Make<ShowRewardAd>();
    const EventCounter endings(Advertising::Current().videoEnded);
    RunFor(1);
    sample.ShowRewardedAd();
    EXPECT_TRUE(RunUntil([&] { return endings.count == 1; }, 6));
}

}  // namespace
}  // namespace reef
