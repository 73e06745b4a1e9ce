#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioClip;
class AudioSource;

/// Something that can be played, on a given source or on one of its own.
class AudioEvent : public Asset {
public:
    /// Gives the index of the clip, or -1 when nothing was started.
    virtual int PlayRandomClip(Ref<AudioSource> source, bool interuptCurrentClip, bool avoidRepeats = true,
                               bool playDelayed = false, float delayTime = 0.0002f) = 0;
    /// Plays on a new source on `sourceObject`, routed and placed like `reference`. Empty when nothing was started.
    virtual Ref<AudioSource> PlayRandomOneShot(Ref<GameObject> sourceObject, Ref<AudioSource> reference,
                                               bool destroyReference = false) = 0;
    /// Removes a source once it has finished. Start it on the component that played the one-shot.
    virtual Routine QueueOneShotRemoval(Ref<AudioSource> audioSource) = 0;
    /// Plays a one-shot on the object of `player`, which removes it afterwards.
    void PlayAndRemove(Component& player, Ref<AudioSource> reference);

    DESCRIBE(AudioEvent)
};

/// Clips to pick from at random, each time with a random volume and pitch.
class AudioClipPlaylist : public AudioEvent {
public:
    RangedFloat volume{1, 1};
    RangedFloat pitch{1, 1};
    std::vector<AssetRef<AudioClip>> clips;
    /// Shared by all who use the playlist, so that none of them repeats another.
    int lastClipIndex = -1;

    int PlayRandomClip(Ref<AudioSource> source, bool interuptCurrentClip, bool avoidRepeats = true,
                       bool playDelayed = false, float delayTime = 0.0002f) override;
    Ref<AudioSource> PlayRandomOneShot(Ref<GameObject> sourceObject, Ref<AudioSource> reference,
                                       bool destroyReference = false) override;
    Routine QueueOneShotRemoval(Ref<AudioSource> audioSource) override;

    DESCRIBE(AudioClipPlaylist, FIELDS(volume, pitch, clips), ORDERED(volume), BETWEEN(volume, 0, 1), ORDERED(pitch),
             AT_LEAST(pitch, 0), STATE(lastClipIndex))

private:
    void Load(AudioSource& source, int index) const;
};

/// A random index into `clips` other than `avoided`, unless there is no other.
int DrawClipIndex(const std::vector<AssetRef<AudioClip>>& clips, int avoided = -1);

}  // namespace reef
