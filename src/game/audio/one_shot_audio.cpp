/*
 * Hands its source to the playlist on each enabling and, if asked, starts a routine that removes
 * the object once that source has neared the end of its clip.
 */
#include "game/audio/one_shot_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/audio/audio_clip_playlist.h"

namespace reef {
namespace {

constexpr float kFinishMargin = 0.01f;

}  // namespace

REGISTER(OneShotAudio)

void OneShotAudio::Created() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void OneShotAudio::Enabled() {
    audioClipPlaylist->PlayAndRemove(*this, audioSource);
    if (destroyOnFinish) StartRoutine(DestroyWhenFinished());
}

// Waits as long as the source has no clip or is more than the margin away from the end: a 2 s clip
// is let go at 1.99 s, and the object goes one frame later.
Routine OneShotAudio::DestroyWhenFinished() {
    while (!audioSource->clip || audioSource->time() < audioSource->clip->length - kFinishMargin) co_await NextFrame();
    co_await NextFrame();
    Destroy(gameObject());
}

}  // namespace reef
