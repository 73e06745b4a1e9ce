#pragma once

#include "game/audio/source_player.h"

namespace reef {

class AudioClip;
class AudioClipPlaylist;

using ClipList = std::vector<AssetRef<AudioClip>>;

/// A player that picks its clips from a playlist or, without one, from a list of its own.
class RandomClipPlayer : public SourcePlayer {
public:
    bool avoidRepeats = true;
    AssetRef<AudioClipPlaylist> audioClipPlaylist;
    ClipList audioClips;
    /// Set by the first play from a list, and never cleared.
    bool isPlaying = false;
    int m_lastClipIndex = -1;

    /// A playlist with clips takes the place of `list`.
    virtual Routine PlayRandomAudioClipFromList(ClipList list);
    /// Picks without playing. Empty when there is nothing to pick from.
    virtual AssetRef<AudioClip> GetRandomAudioClip();

    DESCRIBE(RandomClipPlayer, FIELDS(avoidRepeats, audioClipPlaylist, audioClips), STATE(isPlaying, m_lastClipIndex),
             OPERATIONS(PlayRandomAudioClipFromList, GetRandomAudioClip))

protected:
    RandomClipPlayer() = default;

private:
    bool HasPlaylistClips() const;
};

}  // namespace reef
