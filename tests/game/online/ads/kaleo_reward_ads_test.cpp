/*
 * Plays the video offer through from button to payment: a press opens a dialog, its answer starts
 * or declines a video, and a finished video adds credits and floats the amount. The tests share
 * the offer's public state, such as pauseForAd and placementId, to hold back the payment or the
 * video at a chosen moment.
 */
#include "game/online/ads/kaleo_reward_ads.h"

#include "engine/services/local_advertising.h"
#include "engine/services/settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/player_data/player_info.h"
#include "game/ui/dialogs/message_dialog.h"
#include "support/player_record.h"
#include "support/widget_test.h"

namespace reef {
namespace {

/// The shipped offer screen, with the local stand-in for videos.
class VideoOfferTest : public WidgetTest {
protected:
    void Open() {
        AddPlayerRecord();
        Build(R"(
- template: templates/services/dialog_service
- template: templates/rewards/video_offer)");
        Step(2);
    }

    static KaleoRewardAds& offer() { return *FindComponent<KaleoRewardAds>(); }
    int credits() { return On<PlayerInfo>("Player").credits; }

    // Presses the offer's current button and gives the dialog two frames to appear before
    // answering it. The 0.2 seconds at the end count towards any delay a test measures from the
    // answer.
    void Answer(std::string_view button) {
        offer().buttons.at(offer().buttonIndex)->Press();
        Step(2);
        Click(button);
        RunFor(0.2f);
    }
};

TEST_F(VideoOfferTest, AFinishedVideoPaysInRealTimeAndFloatsTheAmount) {
    Open();
    Text& flyText = On<Text>("Reward Text");
    const Vector2 start = flyText.rectTransform().anchoredPosition();
    Answer("Yes Button");
    // With game time stopped, the payment and the floating text can advance on real time only.
    Clock::SetTimeScale(0);
    offer().pauseForAd = true;
    RunFor(6);
    EXPECT_EQ(Logged("Kaleo Ad finished rewardedVideo Status: Finished"), 1);
    EXPECT_EQ(credits(), 0);

    offer().pauseForAd = false;
    ASSERT_TRUE(RunUntil([&] { return credits() == 100; }, 1));
    // Halfway through a flight of one second: the text has half its alpha and has covered half of
    // journeyLength. At 1.1 seconds, below, it is invisible and back at its start.
    RunFor(0.5f);
    EXPECT_EQ(flyText.text, "+100");
    EXPECT_NEAR(flyText.color.a, 0.5f, 0.03f);
    EXPECT_THAT(flyText.rectTransform().anchoredPosition(),
                IsNear(start + Vector2(0, offer().journeyLength / 2), 1.5f));
    RunFor(0.6f);
    EXPECT_EQ(flyText.color.a, 0);
    EXPECT_THAT(flyText.rectTransform().anchoredPosition(), IsNear(start, 0.01f));
}

TEST_F(VideoOfferTest, DecliningChangesNothingAndAFailedVideoPaysNothing) {
    Open();
    Answer("No Button");
    EXPECT_FALSE(FindComponent<VideoCard>());
    EXPECT_TRUE(offer().buttons[0]->interactable);

    Answer("Yes Button");
    // Removing the card before the video ends counts as a failed video.
    Destroy(FindComponent<VideoCard>()->gameObject());
    RunFor(7);
    EXPECT_EQ(Logged("Status: Failed"), 1);
    EXPECT_EQ(credits(), 0);
    EXPECT_FALSE(offer().buttons[0]->interactable);
}

TEST_F(VideoOfferTest, WaitsThreeSecondsForAVideo) {
    Open();
    // A video that becomes available 3.6 + 0.2 seconds after the answer is too late, one after 2.5
    // + 0.2 seconds is still shown.
    for (const auto& [delay, isShown] : {std::pair{3.6f, false}, {2.5f, true}}) {
        offer().placementId = "none";
        // A started offer leaves its button disabled, so the next round has to enable it again.
        offer().buttons[0]->interactable = true;
        Answer("Yes Button");
        RunFor(delay);
        offer().placementId = LocalAdvertising::kPlacement;
        RunFor(0.3f);
        EXPECT_EQ(static_cast<bool>(FindComponent<VideoCard>()), isShown) << delay;
    }
}

TEST_F(VideoOfferTest, DoesNothingWithoutTheService) {
    // Cleared before Open(), so that the offer already finds no service when it starts.
    Service<Settings>().advertising.videoCard.clear();
    Open();
    offer().buttons[0]->Press();
    RunFor(1);
    EXPECT_FALSE(FindComponent<MessageDialog>());
    EXPECT_FALSE(KaleoRewardAds::Instance);
}

}  // namespace
}  // namespace reef
