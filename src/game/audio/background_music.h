#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioClipPlaylist;
class AudioSource;

/// Plays random tracks back to back until the game is over. Of several, only one survives.
class BackgroundMusic : public Component {
public:
    Ref<AudioSource> audioSource;
    /// The smaller number survives; a newcomer loses a tie, so that the music is not interrupted.
    int prioriety = 64;
    /// On giving way, passes `dontDestroyOnLoad` and `fadeOutTime` to the survivor.
    bool handOffSettings = false;
    bool dontDestroyOnLoad = false;
    float fadeOutTime = 3;
    AssetRef<AudioClipPlaylist> musicTracks;
    Event<> onNewGameEvent;
    Event<> onFadeOutComplete;
    /// While it holds, each track is followed by another.
    bool canPlay = true;

    bool isPlaying() const;

    /// Gives the track's index, or -1 when none was started.
    int PlayRandomTrack(bool interuptCurrentClip);
    /// Ends the track; the next one follows.
    void FadeToStop(float delay) { StartRoutine(FadeOut(delay)); }
    /// A `fadeTime` of 0 or more becomes the new `fadeOutTime`.
    Routine FadeOut(float delay, float fadeTime = -1);
    void StopPlaying();
    void OnGameOver();
    void DestroyObject(Ref<GameObject> target) { Destroy(target); }
    void SelfDestruct() { Destroy(gameObject()); }

    DESCRIBE(BackgroundMusic,
             FIELDS(audioSource, prioriety, handOffSettings, dontDestroyOnLoad, fadeOutTime, musicTracks,
                    onNewGameEvent, onFadeOutComplete),
             AT_LEAST(fadeOutTime, 0), STATE(canPlay), PROPERTIES(isPlaying),
             OPERATIONS(PlayRandomTrack, FadeToStop, FadeOut, StopPlaying, OnGameOver, DestroyObject, SelfDestruct))

private:
    void Created() override;
    void Started() override;

    bool OutranksAllOthers();
    void HandOffTo(BackgroundMusic& survivor) const;
    Routine Monitor();
};

}  // namespace reef
