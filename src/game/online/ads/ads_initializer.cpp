/*
 * Starts the advertising service with the game's identifier, or with a sample one in test mode for
 * a bare component that shows a rewarded video on request.
 */
#include "game/online/ads/ads_initializer.h"

#include "engine/services/settings.h"

namespace reef {

REGISTER(AdsInitializer, ShowRewardAd)

void AdsInitializer::InitializeService() {
    Advertising& ads = Advertising::Current();
    if (ads.isSupported()) ads.Initialize(Service<Settings>().advertising.gameId, /*testMode=*/false);
}

void ShowRewardAd::Started() {
    Advertising::Current().Initialize(Service<Settings>().advertising.sampleGameId, /*testMode=*/true);
}

void ShowRewardAd::ShowRewardedAd() {
    const std::string placement = "rewardedVideo";
    Advertising& ads = Advertising::Current();
    // A request made before the video is ready is dropped, not queued.
    if (ads.IsReady(placement)) ads.Show(placement, {this, &ShowRewardAd::HandleShowResult});
}

}  // namespace reef
