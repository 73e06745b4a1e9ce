/*
 * Offers a video for credits and pays when it is watched through. A click opens a question; a yes
 * starts a wait for the video, and the result that the service hands back starts the payment,
 * which moves the offer to the next button. `buttonIndex` ties these steps together, as it picks
 * the amount, the button and the tier that analytics hears of. The service's events feed the log
 * and `IsAdReady`, and no payment hangs on them.
 */
#include "game/online/ads/kaleo_reward_ads.h"

#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/online/ads/ads_initializer.h"
#include "game/online/analytics/firebase_events.h"
#include "game/ui/dialogs/message_dialog_manager.h"

namespace reef {

REGISTER(KaleoRewardAds)

namespace {

constexpr int kQuestionFontSize = 56;
// Three seconds for a video to become ready.
constexpr float kPollSeconds = 0.1f;
constexpr int kPolls = 30;

}  // namespace

void KaleoRewardAds::Created() {
    if (!Advertising::Current().isSupported()) return;
    if (!eventSystem) eventSystem = FindComponent<EventSystem>();
    // A second copy removes its own object and leaves `Instance` with the first.
    if (Instance) return Destroy(gameObject());
    Instance = this;
    playerManager = FindComponent<PlayerManager>();
}

void KaleoRewardAds::Started() {
    if (!Advertising::Current().isSupported()) return;
    if (!AdsInitialized) InitAds();
    flyText = flyTextObject->GetComponent<Text>();
    startMarker = flyText->rectTransform().anchoredPosition();
    endMarker = startMarker + Vector2(0, journeyLength);
}

void KaleoRewardAds::InitAds() {
    Advertising& ads = Advertising::Current();
    // `InitAds` can be called again, so a listener on `videoReady` stands as the sign that the
    // four are attached. They go on before the service starts, so that an early report is not
    // missed.
    if (ads.isSupported() && !ads.videoReady.HasListener(this)) {
        ads.videoReady.AddListener(this, &KaleoRewardAds::OnAdsReady);
        ads.errorOccurred.AddListener(this, &KaleoRewardAds::OnAdsDidError);
        ads.videoStarted.AddListener(this, &KaleoRewardAds::OnAdsDidStart);
        ads.videoEnded.AddListener(this, &KaleoRewardAds::OnAdsDidFinish);
    }
    AdsInitializer::InitializeService();
    AdsInitialized = true;
}

int KaleoRewardAds::currentReward() const {
    // An index past 1 pays the third tier, so a fourth button would pay the same as the third.
    return buttonIndex == 0 ? tierOneReward : buttonIndex == 1 ? tierTwoReward : tierThreeReward;
}

void KaleoRewardAds::RewardAdButtonClick() {
    // The guard spans the question alone; the accepted video runs in a routine of its own.
    if (Advertising::Current().isSupported() && !asking.isRunning()) asking = StartRoutine(AskToWatchRewardAd());
}

Routine KaleoRewardAds::AskToWatchRewardAd() {
    const Ref<MessageDialog> dialog = MessageDialogManager::instance->NewMessageDialog(
        Localized("video_questionTitle"), Format(Localized("video_question"), currentReward()),
        MessageDialog::DialogTypes::Question);
    dialog->MessageFontSize = kQuestionFontSize;

    auto answer = MessageDialog::AwaitAnswer(dialog);
    co_await answer;
    if (MessageDialog::IsConfirmed(dialog)) StartRoutine(RewardedVideoAdAccepted());
}

Routine KaleoRewardAds::RewardedVideoAdAccepted() {
    buttons.at(buttonIndex)->interactable = false;
    for (int poll = 0; poll < kPolls; ++poll) {
        co_await Seconds(kPollSeconds);
        if (!Advertising::Current().IsReady(placementId)) continue;
        FirebaseEvents::rewardedAdStarted.Invoke(buttonIndex);
        Advertising::Current().Show(placementId, {this, &KaleoRewardAds::RewardedVideoAdShowResult});
        co_return;
    }
}

void KaleoRewardAds::RewardedVideoAdShowResult(ShowResult result) {
    // The amount is read now and passed on, since `MoveToNextTier` changes what `currentReward`
    // returns before the text shows the sum.
    if (result == ShowResult::Finished) StartRoutine(RewardPlayerForWatchingAd(currentReward()));
}

Routine KaleoRewardAds::RewardPlayerForWatchingAd(int myReward) {
    for (float waited = 0; waited < rewardDelay;) {
        co_await NextFrame();
        // Frames spent with `pauseForAd` set do not count towards the delay. With a delay of 0 the
        // loop is not entered and the payment is immediate.
        if (!pauseForAd) waited += Clock::realDeltaTime();
    }
    playerManager->playerInfo->AddCredits(myReward);
    playerManager->SavePlayerCredits();
    MoveToNextTier();
    Celebrate(myReward);
    SetEventSystemEnabled(true);
}

void KaleoRewardAds::MoveToNextTier() {
    // Disabling comes before enabling, so a list of one button ends with it usable. With three,
    // the index runs 0, 1, 2 and back to 0.
    buttons.at(buttonIndex)->interactable = false;
    buttonIndex = (buttonIndex + 1) % static_cast<int>(buttons.size());
    buttons[buttonIndex]->interactable = true;
}

void KaleoRewardAds::Celebrate(int reward) {
    flyText->text = "+" + std::to_string(reward);
    flyText->color.a = 1;
    PlaySound(audioSource);
    startTime = Clock::realTime();
    adRewardGranted = true;
}

void KaleoRewardAds::UpdateFlyText() {
    if (!adRewardGranted) return;
    const float seconds = Clock::realTime() - startTime;
    // The flag is renewed before it is used, so the first frame past `messageTime` puts the text
    // back and hides it, and later frames return at the top. At 0.25 seconds with a journey of 30,
    // the text is 7.5 up with an alpha of 0.75.
    adRewardGranted = seconds <= messageTime;
    flyText->rectTransform().SetAnchoredPosition(adRewardGranted ? Lerp(startMarker, endMarker, seconds) : startMarker);
    flyText->color.a = adRewardGranted ? 1 - Clamp01(seconds) : 0;
}

void KaleoRewardAds::SetEventSystemEnabled(bool enable) {
    Log::Info("{}", Format("EnableEventSystem({0})", enable));
    if (eventSystem) eventSystem->SetEnabled(enable);
}

void KaleoRewardAds::OnAdsReady(const std::string& placement) {
    Log::Info("Kaleo Ads ready for placement {}", placement);
    IsAdReady = true;
}

void KaleoRewardAds::OnAdsDidError(const std::string& message) {
    Log::Warning("There was an error displaying Ad: {}", message);
    IsAdReady = false;
}

void KaleoRewardAds::OnAdsDidStart(const std::string& placement) { Log::Info("Kaleo Ad started {}", placement); }

void KaleoRewardAds::OnAdsDidFinish(const std::string& placement, ShowResult result) {
    Log::Info("Kaleo Ad finished {} Status: {}", placement, EnumName(result));
}

}  // namespace reef
