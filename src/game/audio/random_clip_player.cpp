/*
 * Picks a random clip, from the playlist when that has clips and otherwise from a list, and either
 * plays it or just returns it. Both ways consult m_lastClipIndex, but only a play from a list
 * writes it.
 */
#include "game/audio/random_clip_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/audio/audio_clip_playlist.h"

namespace reef {

REGISTER(RandomClipPlayer)

Routine RandomClipPlayer::PlayRandomAudioClipFromList(ClipList list) {
    isPlaying = true;
    if (HasPlaylistClips()) {
        audioClipPlaylist->PlayRandomClip(audioSource, false);
        co_return;
    }
    if (list.empty()) co_return;

    int index = DrawClipIndex(list);
    // A lone clip would match itself for ever, hence the size test. With three clips and a last
    // index of 1, a draw of 1 waits a frame and draws again until 0 or 2 comes up. The list is a
    // copy, so it outlives these waits.
    while (avoidRepeats && list.size() > 1 && index == m_lastClipIndex) {
        co_await NextFrame();
        index = DrawClipIndex(list);
    }
    m_lastClipIndex = index;
    audioSource->clip = list[index];
    audioSource->Play();
}

AssetRef<AudioClip> RandomClipPlayer::GetRandomAudioClip() {
    if (HasPlaylistClips()) return Random::Pick(audioClipPlaylist->clips);
    if (audioClips.empty()) return nullptr;
    // The last index is read but not updated, so two calls in a row are not kept from returning
    // the same clip.
    return audioClips[DrawClipIndex(audioClips, avoidRepeats ? m_lastClipIndex : -1)];
}

bool RandomClipPlayer::HasPlaylistClips() const { return audioClipPlaylist && !audioClipPlaylist->clips.empty(); }

}  // namespace reef
