#pragma once

#include "engine/scene/component.h"
#include "engine/services/advertising.h"

namespace reef {

/// Starts the advertising service early, so that a video is ready by the time the player asks for one.
class AdsInitializer : public Component {
public:
    /// With the game's identifier. Does nothing where the service is not supported.
    static void InitializeService();

    DESCRIBE(AdsInitializer)

private:
    void Started() override { InitializeService(); }
};

/// The least that it takes to show a video, in the service's test mode. It pays nothing.
class ShowRewardAd : public Component {
public:
    void ShowRewardedAd();
    void HandleShowResult(ShowResult /*result*/) {}

    DESCRIBE(ShowRewardAd, OPERATIONS(ShowRewardedAd))

private:
    void Started() override;
};

}  // namespace reef
