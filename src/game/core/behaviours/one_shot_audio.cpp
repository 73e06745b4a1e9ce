/*
 * Plays a random one-shot from the playlist on each enabling and starts a routine for the removal
 * of that one-shot. If asked, a second routine removes the whole object, going by the progress of
 * audioSource.
 */
#include "game/core/behaviours/one_shot_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/audio/audio_clip_playlist.h"

namespace reef {
namespace {

constexpr float kEndMargin = 0.01f;

}  // namespace

REGISTER(OneShotAudio)

void OneShotAudio::Created() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void OneShotAudio::Enabled() {
    const Ref<AudioSource> oneShot = audioClipPlaylist->PlayRandomOneShot(gameObject(), audioSource);
    StartRoutine(audioClipPlaylist->QueueOneShotRemoval(oneShot));
    if (destroyOnFinish) StartRoutine(DestroyWhenFinished());
}

// Keeps waiting while audioSource has no clip, whatever the one-shot does. With a 5 s clip the
// wait ends at 4.99 s, and the object goes one frame later.
Routine OneShotAudio::DestroyWhenFinished() {
    while (!audioSource->clip || audioSource->time() < audioSource->clip->length - kEndMargin) co_await NextFrame();
    co_await NextFrame();
    Destroy(gameObject());
}

}  // namespace reef
