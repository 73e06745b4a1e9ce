/*
 * Shows a timed card in place of a video and reports how it ended. Initialize loads the card's
 * template, Show makes a copy and listens to its ended event, and VideoCard raises that event
 * through End, whether its time runs out, it is skipped or it is destroyed.
 */
#include "engine/services/local_advertising.h"

#include <cmath>
#include <utility>

#include "engine/services/settings.h"

namespace reef {

REGISTER(VideoCard)

void VideoCard::Update() {
    elapsed += Clock::realDeltaTime();
    if (elapsed >= seconds) return End(ShowResult::Finished);
    onProgress.Invoke(elapsed / seconds);
    // Rounded up: with 1.2 of 5 seconds gone, 3.8 are left and the text is 4.
    onCountdown.Invoke(std::to_string(ToInt(std::ceil(seconds - elapsed))));
}

void VideoCard::End(ShowResult result) {
    // Destroyed also calls End, with Failed; the flag keeps that from following a Finished or
    // Skipped as a second result.
    if (std::exchange(hasEnded, true)) return;
    ended.Invoke(result);
    Destroy(gameObject());
}

bool LocalAdvertising::isSupported() const { return !Service<Settings>().advertising.videoCard.empty(); }

void LocalAdvertising::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    if (!isSupported()) return;
    cardTemplate = LoadTemplate(Service<Settings>().advertising.videoCard)->GetComponent<VideoCard>();
    if (IsReady(kPlacement)) videoReady.Invoke(kPlacement);
}

bool LocalAdvertising::IsReady(const std::string& placement) const {
    return placement == kPlacement && cardTemplate && !card;
}

void LocalAdvertising::Show(const std::string& placement, Callback<ShowResult> onResult) {
    if (!IsReady(placement)) {
        errorOccurred.Invoke("no video is ready for " + placement);
        return onResult(ShowResult::Failed);
    }
    card = Instantiate(cardTemplate);
    card->ended.AddListener(card.Get(), [this, placement, onResult](ShowResult result) {
        videoEnded.Invoke(placement, result);
        onResult(result);
    });
    videoStarted.Invoke(placement);
}

}  // namespace reef
