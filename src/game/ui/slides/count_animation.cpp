/*
 * Runs the number in a text from targetValue up to originalValue. GetNumber reads the goal from
 * the text, Count starts the run, Update advances it, and Finish ends it and marks a
 * ButtonSlideAnimation on its object or above as ended.
 */
#include "game/ui/slides/count_animation.h"

#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/ui/slides/slide_animation.h"

namespace reef {

REGISTER(CountAnimation)

namespace {

constexpr float kCountsPerSecond = 1000;
constexpr float kCloseEnough = 0.05f;

}  // namespace

void CountAnimation::GetNumber() {
    originalValue = ParseFloat(FigureAsData(text->text)).value_or(0);
    text->SetText("0");
}

void CountAnimation::Count() {
    actNow = true;
    if (!countingAudioSource) return;
    countingAudioSource->ignoreListenerPause = true;
    countingAudioSource->ignoreListenerVolume = true;
}

void CountAnimation::Created() {
    text = GetComponent<Text>();
    originalText = text->text;
}

void CountAnimation::Update() {
    if (!actNow || endedAnimation) return;
    if (countingAudioSource && !countingAudioSource->isPlaying()) countingAudioSource->Play();
    // Real time keeps the count independent of the game's time scale. At 1000 a second, going from
    // 0 to 2500 takes 2.5 seconds.
    targetValue = MoveTowards(targetValue, originalValue, kCountsPerSecond * Clock::realDeltaTime());
    text->text = FormatNumber(targetValue, "F0");
    // A goal below the starting number meets this at once, so such a count ends in its first
    // frame.
    if (originalValue - targetValue <= kCloseEnough) Finish();
}

void CountAnimation::Finish() {
    if (countingAudioSource) countingAudioSource->Stop();
    text->text = FormatNumber(originalValue, "F0");
    if (const auto slide = GetComponentInParent<ButtonSlideAnimation>()) slide->endedAnimation = true;
    endedAnimation = true;
    SetEnabled(false);
}

}  // namespace reef
