/*
 * Picks a clip list by the current zone and plays a random clip from it. Overriding
 * `PlayRandomAudioClip` makes the inherited enabling and looping code use the zone's list as well,
 * and leaves the inherited playlist out. Game events start a clip on a new level or a respawn, and
 * stop playback at the goal or when the player is killed.
 */
#include "game/audio/bgm_clip_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/events/game_events.h"

namespace reef {

REGISTER(BGMClipPlayer)

void BGMClipPlayer::PlayRandomAudioClip() {
    if (playBGM) StartRoutine(PlayRandomAudioClipFromList(ClipsOfZone()));
}

void BGMClipPlayer::Pause() { audioSource->Pause(); }

void BGMClipPlayer::Unpause() { audioSource->Play(); }

void BGMClipPlayer::Created() {
    AudioClipPlayer::Created();
    // The first one created stays; a later one takes its whole object with it.
    if (instance) {
        Destroy(gameObject());
    } else {
        instance = this;
    }
}

void BGMClipPlayer::Started() {
    GameEvents::eventStartNewLevel.AddListener(this, &BGMClipPlayer::OnEventStartNewLevel);
    GameEvents::eventLocalPlayerRespawn.AddListener(this, &BGMClipPlayer::OnEventStartNewLevel);
    GameEvents::eventReachLevelEndGoal.AddListener(this, &BGMClipPlayer::StopAudioPlayback);
    GameEvents::eventPlayerKilled.AddListener(this, &BGMClipPlayer::StopAudioPlayback);
    PlayRandomAudioClip();
}

void BGMClipPlayer::Update() {
    AudioClipPlayer::Update();
    // Covers sources that do not loop, where a clip simply ends.
    if (repeatAll && !audioSource->isPlaying()) PlayRandomAudioClip();
}

void BGMClipPlayer::ChangeZone(ZoneStates zone) {
    // Set first, because the next call chooses its list by this state.
    zoneState = zone;
    PlayRandomAudioClip();
}

ClipList BGMClipPlayer::ClipsOfZone() const {
    switch (zoneState) {
        case ZoneStates::Adventure: return audioClips;
        case ZoneStates::Bonus: return bonuszoneBGMClips;
        case ZoneStates::BossFight: return bossFightBGMClips;
        case ZoneStates::Combat: return combatBGMClips;
        case ZoneStates::Danger: return dangerBGMClips;
        case ZoneStates::Dialog: return dialogBGMClips;
        case ZoneStates::GameOver: return gameOverBGMClips;
        case ZoneStates::MiniBossFight: return minibossFightBGMClips;
        case ZoneStates::GamePaused: return gamePausedBGMClips;
        case ZoneStates::Rush: return rushzoneBGMClips;
        case ZoneStates::Safe: return safezoneBGMClips;
    }
    // Reached only with a value outside the enumeration, and then there is nothing to draw from.
    return {};
}

}  // namespace reef
