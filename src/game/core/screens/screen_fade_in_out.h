#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class AudioSource;
class Image;

/// On an image that covers the screen: clears it, holds, turns it black and loads the next scene, in real time.
class ScreenFadeInOut : public Component {
public:
    /// Begins when the sound is under way, instead of after `DelayTime`.
    bool m_waitForAudioSource = false;
    Ref<AudioSource> m_audioSource;
    /// Removed when the sound is under way.
    Ref<Transform> m_preloadCanvas;
    float DelayTime = 1;

    // The speeds are time constants, in seconds.
    bool DoFadeIn = true;
    float FadeInSpeed = 0.5f;
    bool DoFadeOut = true;
    float FadeOutSpeed = 0.5f;
    float DisplayTime = 3;
    std::string NextScene;

    Ref<Image> fadeImage;
    bool sceneStarting = false;
    bool sceneEnding = false;

    bool WaitForAudioSource() const { return m_waitForAudioSource; }
    Ref<AudioSource> m_AudioSource() const { return m_audioSource; }
    Ref<Transform> PreloadCanvas() const { return m_preloadCanvas; }

    Routine WaitingForAudioSource();
    Routine TriggerStartOfScene(float delay);
    Routine TriggerEndOfScene(float delay);

    // One frame of each phase.
    void FadeIn();
    void FadeOut();
    void FadeToClear();
    void FadeToBlack();
    void LoadNextScene() const;

    DESCRIBE(ScreenFadeInOut,
             FIELDS(m_waitForAudioSource, m_audioSource, m_preloadCanvas, DelayTime, DoFadeIn, FadeInSpeed, DoFadeOut,
                    FadeOutSpeed, DisplayTime, NextScene),
             AT_LEAST(DelayTime, 0), AT_LEAST(FadeInSpeed, 0), AT_LEAST(FadeOutSpeed, 0), AT_LEAST(DisplayTime, 0),
             STATE(sceneStarting, sceneEnding), OPERATIONS(TriggerStartOfScene, TriggerEndOfScene, LoadNextScene))

private:
    void Created() override;
    void Enabled() override;
    void Update() override;

    Task hold;
};

}  // namespace reef
