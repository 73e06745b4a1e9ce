#pragma once

#include "engine/scene/component.h"
#include "engine/services/advertising.h"

namespace reef {

/// What `LocalAdvertising` shows in place of a video: a card that stays for a few seconds of real time.
class VideoCard : public Component {
public:
    float seconds = 5;
    /// In every frame, from 0 to 1.
    Event<float> onProgress;
    /// In every frame, with the whole seconds that are left.
    Event<const std::string&> onCountdown;
    /// Raised once, and then the card's object goes.
    Event<ShowResult> ended;

    void Skip() { End(ShowResult::Skipped); }

    DESCRIBE(VideoCard, FIELDS(seconds, onProgress, onCountdown), AT_LEAST(seconds, 0), OPERATIONS(Skip))

private:
    void Update() override;
    void Destroyed() override { End(ShowResult::Failed); }

    void End(ShowResult result);

    float elapsed = 0;
    bool hasEnded = false;
};

/// Stands in for a supplier of videos, and talks to nobody: each "video" is the card that the settings name.
class LocalAdvertising : public Advertising {
public:
    static constexpr char kPlacement[] = "rewardedVideo";

    bool isSupported() const override;
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, Callback<ShowResult> onResult) override;

private:
    Ref<VideoCard> cardTemplate;
    Ref<VideoCard> card;
};

}  // namespace reef
