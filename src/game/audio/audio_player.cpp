/*
 * Settles which player survives, sets its source up for flat sound and starts a clip at the one
 * event chosen in `playOn`.
 */
#include "game/audio/audio_player.h"

#include "engine/audio/audio_source.h"
#include "game/audio/audio_clip_playlist.h"

namespace reef {

REGISTER(AudioPlayer)

void AudioPlayer::PlayRandomAudioClip(Ref<AudioSource> source, bool interuptCurrentClip, bool avoidPlaylistRepeats) {
    if (audioClipPlaylist) {
        audioClipPlaylist->PlayRandomClip(source, interuptCurrentClip, avoidPlaylistRepeats);
    } else {
        StartRoutine(PlayRandomAudioClipFromList(audioClips));
    }
}

void AudioPlayer::Created() {
    SettleRank();
    if (persistThroughScenes) gameObject().KeepAcrossScenes();

    // The base class is set up before the source is used below.
    RandomClipPlayer::Created();
    audioSource->panStereo = 0;
    audioSource->spatialBlend = 0;
    audioSource->playOnStart = false;
    audioSource->loop = false;
    // Comes last, so that the first clip plays with the settings above.
    PlayIfDue(PlayOnEvent::Creation);
}

void AudioPlayer::Update() {
    if (IsAboutToLoop()) PlayRandomAudioClip(audioSource, false, true);
}

void AudioPlayer::SettleRank() {
    for (Ref<AudioPlayer> other : FindComponents<AudioPlayer>()) {
        if (other == this) continue;
        // With 50 against 50 the comparison fails and this object goes; with 40 against 50 the
        // other one goes.
        Destroy(instancePrioriety < other->instancePrioriety ? other->gameObject() : gameObject());
    }
}

void AudioPlayer::PlayIfDue(PlayOnEvent event) {
    // `None` matches no event, so such a player starts nothing by itself here. `Enabling` starts a
    // clip each time the component is enabled.
    if (playOn == event) PlayRandomAudioClip(audioSource, false, true);
}

}  // namespace reef
