#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioClipPlaylist;
class AudioSource;

/// An actor's voice: one source, and a playlist for each occasion.
class TarvoAudio : public Component {
public:
    /// Its own object's, when left empty.
    Ref<AudioSource> audioSource;
    /// The share of a clip that must have played before a cry of pain may follow.
    float soundRepeatGate = 0.3141597f;
    AssetRef<AudioClipPlaylist> aggroedSounds;
    AssetRef<AudioClipPlaylist> alertedSounds;
    AssetRef<AudioClipPlaylist> attackSounds;
    AssetRef<AudioClipPlaylist> deathSounds;
    AssetRef<AudioClipPlaylist> hitSounds;
    AssetRef<AudioClipPlaylist> hitPainSounds;

    bool IsPlaying() const;
    /// Gives the index of the clip, or -1 when none plays.
    int PlayRandomSoundFromList(const AssetRef<AudioClipPlaylist>& clipList, bool interuptCurrentClip);
    int PlayRandomAttackSound(bool interuptCurrentClip);
    int PlayRandomHitSound(bool interuptCurrentClip);
    /// The sound of a blow, over whatever the voice is playing.
    void PlayImpact();
    void CryInPain();

    DESCRIBE(TarvoAudio,
             FIELDS(audioSource, soundRepeatGate, aggroedSounds, alertedSounds, attackSounds, deathSounds, hitSounds,
                    hitPainSounds),
             BETWEEN(soundRepeatGate, 0, 1), PROPERTIES(IsPlaying),
             OPERATIONS(PlayRandomAttackSound, PlayRandomHitSound))

private:
    void Created() override;
};

}  // namespace reef
