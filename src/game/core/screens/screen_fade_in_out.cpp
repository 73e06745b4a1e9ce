/*
 * Drives a full-screen image through one fade cycle by means of two flags: routines wait and set
 * the flags, and `Update` takes one step of the fade that a flag asks for. `Enabled` starts the
 * cycle, the cleared image starts the hold, the hold starts the fade-out, and the black image
 * starts the load.
 */
#include "game/core/screens/screen_fade_in_out.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(ScreenFadeInOut)

namespace {

constexpr float kSoundUnderWay = 0.25f;
constexpr float kAsGoodAsClear = 0.05f;
constexpr float kAsGoodAsBlack = 0.99f;

void Approach(Color& color, Color target, float timeConstant) {
    color = timeConstant > 0 ? Lerp(color, target, Clock::realDeltaTime() / timeConstant) : target;
}

}  // namespace

void ScreenFadeInOut::Created() { fadeImage = GetComponent<Image>(); }

void ScreenFadeInOut::Enabled() {
    StartRoutine(m_waitForAudioSource && m_audioSource ? WaitingForAudioSource() : TriggerStartOfScene(DelayTime));
}

void ScreenFadeInOut::Update() {
    if (sceneStarting) FadeIn();
    if (sceneEnding) FadeOut();
}

Routine ScreenFadeInOut::WaitingForAudioSource() {
    while (m_audioSource->time() < kSoundUnderWay) co_await NextFrame();
    DestroyObjectOf(m_preloadCanvas);
    StartRoutine(TriggerStartOfScene(0));
}

Routine ScreenFadeInOut::TriggerStartOfScene(float delay) {
    co_await RealSeconds(delay);
    sceneStarting = true;
}

Routine ScreenFadeInOut::TriggerEndOfScene(float delay) {
    co_await RealSeconds(delay);
    // Cleared together with the start of the fade-out, because `FadeIn` would go on hiding the
    // image.
    sceneStarting = false;
    sceneEnding = true;
}

void ScreenFadeInOut::FadeIn() {
    if (DoFadeIn) FadeToClear();
    if (DoFadeIn && fadeImage->color.a > kAsGoodAsClear) return;
    fadeImage->color = Color::clear;
    fadeImage->SetEnabled(false);
    // `sceneStarting` stays set during the hold, so this line is reached in every frame of it; the
    // check keeps a second timer from starting.
    if (!hold.isRunning()) hold = StartRoutine(TriggerEndOfScene(DisplayTime));
}

void ScreenFadeInOut::FadeOut() {
    fadeImage->SetEnabled(true);
    if (DoFadeOut) FadeToBlack();
    if (DoFadeOut && fadeImage->color.a <= kAsGoodAsBlack) return;
    fadeImage->color = Color::black;
    // Asking again in the next frame would overtake this load.
    sceneEnding = false;
    LoadNextScene();
}

void ScreenFadeInOut::FadeToClear() { Approach(fadeImage->color, Color::clear, FadeInSpeed); }

void ScreenFadeInOut::FadeToBlack() { Approach(fadeImage->color, Color::black, FadeOutSpeed); }

void ScreenFadeInOut::LoadNextScene() const {
    if (!NextScene.empty()) Service<Scenes>().LoadAsync(NextScene);
}

}  // namespace reef
