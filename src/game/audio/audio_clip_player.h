#pragma once

#include "game/audio/random_clip_player.h"

namespace reef {

/// Plays a random clip on request. On a looping source it moves on to another just before each one ends.
class AudioClipPlayer : public RandomClipPlayer {
public:
    virtual void PlayRandomAudioClip();

    DESCRIBE(AudioClipPlayer, OPERATIONS(PlayRandomAudioClip))

protected:
    void Enabled() override;
    void Update() override;
};

}  // namespace reef
