#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/services/advertising.h"

namespace reef {

class AudioSource;
class Button;
class EventSystem;
class PlayerManager;
class Text;

/// The video offer: three buttons of rising value, of which one is usable at a time. A video that is watched to its
/// end pays that button's credits. Where there are no videos to be had, it does nothing.
class KaleoRewardAds : public Component {
public:
    static inline Ref<KaleoRewardAds> Instance;
    static constexpr std::string_view REWARDED_INSTANCE_ID = "0";

    Ref<GameObject> creditsDisplay;
    Ref<GameObject> watchAdsPanel;
    Ref<GameObject> offerAdsPanel;
    /// The sound of a reward.
    Ref<AudioSource> audioSource;
    /// One for each tier.
    std::vector<Ref<Button>> buttons;
    /// Real seconds from the end of a video to its payment.
    float rewardDelay = 0;
    float iosRewardDelayMultiplier = 2;
    int tierOneReward = 100;
    int tierTwoReward = 250;
    int tierThreeReward = 500;
    /// Shows the reward, rising by `journeyLength` and fading in a second. It is put back after `messageTime`.
    Ref<GameObject> flyTextObject;
    std::string placementId = "rewardedVideo";
    int messageTime = 1;
    float journeyLength = 30;
    Ref<EventSystem> eventSystem;

    bool AdsInitialized = false;
    /// The tier whose button is usable.
    int buttonIndex = 0;
    /// Holds back the payment.
    bool pauseForAd = false;
    /// What the service last reported.
    bool IsAdReady = false;

    Ref<GameObject> WatchAdsPanel() const { return watchAdsPanel; }
    Ref<GameObject> OfferAdsPanel() const { return offerAdsPanel; }

    void InitAds();
    void RewardAdButtonClick();
    Routine AskToWatchRewardAd();
    Routine RewardedVideoAdAccepted();
    void RewardedVideoAdShowResult(ShowResult result);
    Routine RewardPlayerForWatchingAd(int myReward);
    void UpdateFlyText();
    void SetEventSystemEnabled(bool enable);

    DESCRIBE(KaleoRewardAds,
             FIELDS(creditsDisplay, watchAdsPanel, offerAdsPanel, audioSource, buttons, rewardDelay,
                    iosRewardDelayMultiplier, tierOneReward, tierTwoReward, tierThreeReward, flyTextObject, placementId,
                    messageTime, journeyLength, eventSystem),
             FILLED(buttons), AT_LEAST(rewardDelay, 0), AT_LEAST(tierOneReward, 0), AT_LEAST(tierTwoReward, 0),
             AT_LEAST(tierThreeReward, 0), AT_LEAST(messageTime, 0),
             STATE(AdsInitialized, buttonIndex, pauseForAd, IsAdReady, adRewardGranted),
             OPERATIONS(InitAds, RewardAdButtonClick, SetEventSystemEnabled), AT_LEAST(journeyLength, 0),
             AT_LEAST(iosRewardDelayMultiplier, 0))

private:
    void Created() override;
    void Started() override;
    void Update() override { UpdateFlyText(); }

    void OnAdsReady(const std::string& placement);
    void OnAdsDidError(const std::string& message);
    void OnAdsDidStart(const std::string& placement);
    void OnAdsDidFinish(const std::string& placement, ShowResult result);

    int currentReward() const;
    void MoveToNextTier();
    void Celebrate(int reward);

    Ref<PlayerManager> playerManager;
    Task asking;
    Ref<Text> flyText;
    Vector2 startMarker;
    Vector2 endMarker;
    /// While the text floats, and since when in real time.
    bool adRewardGranted = false;
    float startTime = 0;
};

}  // namespace reef
