#pragma once

#include "game/audio/random_clip_player.h"

namespace reef {

/// A player of plain, unplaced sound that tolerates no other of its kind.
class AudioPlayer : public RandomClipPlayer {
public:
    enum class PlayOnEvent { None, Creation, Enabling, Starting };

    bool persistThroughScenes = true;
    /// The smaller number survives; a newcomer loses a tie.
    int instancePrioriety = 50;
    PlayOnEvent playOn = PlayOnEvent::Creation;

    /// The arguments count only with a playlist.
    virtual void PlayRandomAudioClip(Ref<AudioSource> source, bool interuptCurrentClip, bool avoidPlaylistRepeats);

    DESCRIBE(AudioPlayer, FIELDS(persistThroughScenes, instancePrioriety, playOn), OPERATIONS(PlayRandomAudioClip))

protected:
    void Created() override;
    void Enabled() override { PlayIfDue(PlayOnEvent::Enabling); }
    void Started() override { PlayIfDue(PlayOnEvent::Starting); }
    void Update() override;

private:
    void SettleRank();
    void PlayIfDue(PlayOnEvent event);
};

}  // namespace reef
