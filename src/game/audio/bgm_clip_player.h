/*
 * Holds one clip list for each zone and offers simple calls, for events and scene data, that
 * change the zone or control playback. The zone changes go through `ChangeZone`, which stores the
 * state and asks for a new clip.
 */
#pragma once

#include "game/audio/audio_clip_player.h"

namespace reef {

/// Plays music to suit the zone that the player is in. There is one in a scene.
class BGMClipPlayer : public AudioClipPlayer {
public:
    // A new zone needs a clip list and a case in `ClipsOfZone`; without the case it gets an empty
    // list.
    enum class ZoneStates {
        Adventure,
        Bonus,
        BossFight,
        Combat,
        Danger,
        Dialog,
        GameOver,
        MiniBossFight,
        GamePaused,
        Rush,
        Safe,
    };

    // Set by the first player created, and checked by later ones to destroy themselves.
    static inline Ref<BGMClipPlayer> instance;

    // The zone whose clips are played at the start.
    ZoneStates zoneState = ZoneStates::Safe;
    // Looked at only when a clip is asked for; clearing it does not stop the one that is playing.
    bool playBGM = true;
    /// Starts another clip whenever the source is silent.
    bool repeatAll = true;
    /// Clips are drawn at random either way.
    bool randomPlay = true;
    /// The adventure zone plays `audioClips`.
    ClipList safezoneBGMClips;
    ClipList bonuszoneBGMClips;
    ClipList bossFightBGMClips;
    ClipList combatBGMClips;
    ClipList dangerBGMClips;
    ClipList dialogBGMClips;
    ClipList gameOverBGMClips;
    ClipList gamePausedBGMClips;
    ClipList minibossFightBGMClips;
    ClipList rushzoneBGMClips;

    // Virtual, so the base class reaches the zone's clips through it.
    void PlayRandomAudioClip() override;
    void PlayRandom() { PlayRandomAudioClip(); }
    void Pause();
    void Unpause();
    // Does the same as reaching the goal of a level or the player's death.
    void Stop() { StopAudioPlayback(); }
    // When off, silence no longer starts a clip, but the inherited check for a looping source
    // still runs.
    void EnableRepeat(bool value) { repeatAll = value; }
    void EnableRandom(bool value) { randomPlay = value; }
    // Serves both the new level and the respawn event; the number is not used.
    void OnEventStartNewLevel(int /*nextLevelNumber*/) { PlayRandomAudioClip(); }

    // This and the calls below ask for a new clip even if the zone is already the current one.
    void ChangeBGMStateToAdventure() { ChangeZone(ZoneStates::Adventure); }
    void ChangeBGMStateToBonus() { ChangeZone(ZoneStates::Bonus); }
    void ChangeBGMStateToBossFight() { ChangeZone(ZoneStates::BossFight); }
    void ChangeBGMStateToDanger() { ChangeZone(ZoneStates::Danger); }
    void ChangeBGMStateToDialog() { ChangeZone(ZoneStates::Dialog); }
    void ChangeBGMStateToGameOver() { ChangeZone(ZoneStates::GameOver); }
    void ChangeBGMStateToMiniBossFight() { ChangeZone(ZoneStates::MiniBossFight); }
    void ChangeBGMStateToGamePaused() { ChangeZone(ZoneStates::GamePaused); }
    void ChangeBGMStateToRush() { ChangeZone(ZoneStates::Rush); }
    void ChangeBGMStateToSafe() { ChangeZone(ZoneStates::Safe); }

    DESCRIBE(BGMClipPlayer,
             FIELDS(zoneState, playBGM, repeatAll, randomPlay, safezoneBGMClips, bonuszoneBGMClips, bossFightBGMClips,
                    combatBGMClips, dangerBGMClips, dialogBGMClips, gameOverBGMClips, gamePausedBGMClips,
                    minibossFightBGMClips, rushzoneBGMClips),
             OPERATIONS(PlayRandom, Pause, Unpause, Stop, EnableRepeat, EnableRandom, OnEventStartNewLevel,
                        ChangeBGMStateToAdventure, ChangeBGMStateToBonus, ChangeBGMStateToBossFight,
                        ChangeBGMStateToDanger, ChangeBGMStateToDialog, ChangeBGMStateToGameOver,
                        ChangeBGMStateToMiniBossFight, ChangeBGMStateToGamePaused, ChangeBGMStateToRush,
                        ChangeBGMStateToSafe))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void ChangeZone(ZoneStates zone);
    ClipList ClipsOfZone() const;
};

}  // namespace reef
