/*
 * Starts a random clip, from the playlist if there is one and otherwise from its own list.
 */
#include "game/audio/audio_clip_player.h"

#include "engine/audio/audio_source.h"
#include "game/audio/audio_clip_playlist.h"

namespace reef {

REGISTER(AudioClipPlayer)

void AudioClipPlayer::PlayRandomAudioClip() {
    if (audioClipPlaylist) {
        // Cuts off the clip that is playing, and allows the same clip to come up again.
        audioClipPlaylist->PlayRandomClip(audioSource, true, false);
    } else {
        StartRoutine(PlayRandomAudioClipFromList(audioClips));
    }
}

void AudioClipPlayer::Enabled() {
    if (audioSource->playOnStart) PlayRandomAudioClip();
}

void AudioClipPlayer::Update() {
    if (IsAboutToLoop()) PlayRandomAudioClip();
}

}  // namespace reef
