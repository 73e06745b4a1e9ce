/*
 * Keeps music going with a routine that looks at the source in each frame and starts another track
 * when it is silent. On creation the objects compare priorities, and the loser destroys itself
 * before it listens to any game event. Clearing `canPlay` ends the routine, which only `Started`
 * launches.
 */
#include "game/audio/background_music.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_clip_playlist.h"
#include "game/core/events/game_events.h"

namespace reef {

REGISTER(BackgroundMusic)

bool BackgroundMusic::isPlaying() const { return audioSource && audioSource->isPlaying(); }

int BackgroundMusic::PlayRandomTrack(bool interuptCurrentClip) {
    return musicTracks ? musicTracks->PlayRandomClip(audioSource, interuptCurrentClip) : -1;
}

Routine BackgroundMusic::FadeOut(float delay, float fadeTime) {
    // The default of -1 keeps the stored time.
    if (fadeTime >= 0) fadeOutTime = fadeTime;
    co_await Seconds(delay);

    // A fade time of 0 skips the loop, and with it the division by that time.
    for (float elapsed = 0; elapsed < fadeOutTime; elapsed += Clock::realDeltaTime()) {
        audioSource->volume = MoveTowards(audioSource->volume, 0, Clock::deltaTime() / fadeOutTime);
        co_await NextFrame();
    }
    // The loop ends by time and not by volume, so the rest is cut here. The playlist draws a new
    // volume for the next track.
    audioSource->volume = 0;
    audioSource->Stop();
    onFadeOutComplete.Invoke();
}

void BackgroundMusic::StopPlaying() {
    // Without this, the monitor would answer the silence with a new track.
    canPlay = false;
    audioSource->Stop();
}

void BackgroundMusic::OnGameOver() {
    canPlay = false;
    FadeToStop(0);
}

void BackgroundMusic::Created() {
    if (!OutranksAllOthers()) {
        SelfDestruct();
        return;
    }
    if (dontDestroyOnLoad) gameObject().KeepAcrossScenes();
    GameEvents::eventStartNewGame.AddListener(this, [this] { onNewGameEvent.Invoke(); });
    GameEvents::eventGameOver.AddListener(this, &BackgroundMusic::OnGameOver);
}

void BackgroundMusic::Started() {
    canPlay = true;
    audioSource->playOnStart = false;
    // A looping source would not fall silent, and the monitor waits for silence.
    audioSource->loop = false;
    StartRoutine(Monitor());
}

bool BackgroundMusic::OutranksAllOthers() {
    for (Ref<BackgroundMusic> other : FindComponents<BackgroundMusic>()) {
        if (other == this) continue;
        // At 64 against 64 this one gives way; at 10 against 64 the other does.
        if (prioriety >= other->prioriety) {
            if (handOffSettings) HandOffTo(*other);
            return false;
        }
        other->SelfDestruct();
    }
    return true;
}

void BackgroundMusic::HandOffTo(BackgroundMusic& survivor) const {
    survivor.dontDestroyOnLoad = dontDestroyOnLoad;
    survivor.fadeOutTime = fadeOutTime;
    if (!dontDestroyOnLoad) Service<Scenes>().MoveToFirstScene(survivor.gameObject());
}

Routine BackgroundMusic::Monitor() {
    while (canPlay) {
        // When no track could be started, this tries again in the next frame.
        if (!isPlaying()) PlayRandomTrack(false);
        co_await NextFrame();
    }
}

}  // namespace reef
