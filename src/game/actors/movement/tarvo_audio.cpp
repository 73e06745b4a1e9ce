/*
 * Plays an actor's sounds through one audio source. The random players share
 * PlayRandomSoundFromList, which needs both a playlist and a source, while PlayImpact goes to its
 * playlist directly.
 */
#include "game/actors/movement/tarvo_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/audio/audio_clip_playlist.h"

namespace reef {
REGISTER(TarvoAudio)

void TarvoAudio::Created() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

bool TarvoAudio::IsPlaying() const { return audioSource && audioSource->isPlaying(); }

int TarvoAudio::PlayRandomSoundFromList(const AssetRef<AudioClipPlaylist>& clipList, bool interuptCurrentClip) {
    return clipList && audioSource ? clipList->PlayRandomClip(audioSource, interuptCurrentClip) : -1;
}

int TarvoAudio::PlayRandomAttackSound(bool interuptCurrentClip) {
    return PlayRandomSoundFromList(attackSounds, interuptCurrentClip);
}

int TarvoAudio::PlayRandomHitSound(bool interuptCurrentClip) {
    return PlayRandomSoundFromList(hitSounds, interuptCurrentClip);
}

void TarvoAudio::PlayImpact() {
    if (hitSounds && audioSource) hitSounds->PlayAndRemove(*this, audioSource);
}

void TarvoAudio::CryInPain() {
    // Whatever clip is playing counts, not just a cry. At a gate of 0.3141597, a clip of 2 s holds
    // a cry back for its first 0.63 s or so; a silent source never does.
    const bool isTooSoon =
        IsPlaying() && audioSource->clip && audioSource->time() <= soundRepeatGate * audioSource->clip->length;
    if (!isTooSoon) PlayRandomSoundFromList(hitPainSounds, false);
}

}  // namespace reef
