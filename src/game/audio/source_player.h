#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioSource;

/// What all players have in common: the source that they drive.
class SourcePlayer : public Component {
public:
    /// The one on the same object, unless set.
    Ref<AudioSource> audioSource;

    void StopAudioPlayback();
    /// Within the last tenth of a second.
    bool AtEndOfCurrentClip() const;

    DESCRIBE(SourcePlayer, FIELDS(audioSource), PROPERTIES(AtEndOfCurrentClip), OPERATIONS(StopAudioPlayback))

protected:
    SourcePlayer() = default;

    void Created() override;

    bool IsAboutToLoop() const;
};

/// Plays the clip that its source already has.
class AudioSourcePlayer : public SourcePlayer {
public:
    virtual void PlayAudioSource();
    bool isPlaying() const;

    DESCRIBE(AudioSourcePlayer, PROPERTIES(isPlaying), OPERATIONS(PlayAudioSource))

protected:
    void Enabled() override;
    void Update() override;
};

}  // namespace reef
