/*
 * Takes the source on the same object when none is set, and calls Play again on a looping source
 * shortly before its clip ends. The update of AudioSourcePlayer asks IsAboutToLoop, which joins
 * the position test to the source's loop flag.
 */
#include "game/audio/source_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace reef {
namespace {

constexpr float kEndMargin = 0.1f;

}  // namespace

REGISTER(SourcePlayer, AudioSourcePlayer)

void SourcePlayer::StopAudioPlayback() { audioSource->Stop(); }

bool SourcePlayer::AtEndOfCurrentClip() const {
    // A 3 s clip is at its end once past 2.9 s, and one shorter than the margin from its first
    // moment. Without a source or a clip the answer is false.
    return audioSource && audioSource->clip && audioSource->time() > audioSource->clip->length - kEndMargin;
}

void SourcePlayer::Created() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

// The end test must come first: it also rules out a missing source before the loop flag is read.
bool SourcePlayer::IsAboutToLoop() const { return AtEndOfCurrentClip() && audioSource->loop; }

void AudioSourcePlayer::PlayAudioSource() { audioSource->Play(); }

bool AudioSourcePlayer::isPlaying() const { return audioSource && audioSource->isPlaying(); }

void AudioSourcePlayer::Enabled() {
    if (audioSource->playOnStart) PlayAudioSource();
}

void AudioSourcePlayer::Update() {
    if (IsAboutToLoop()) PlayAudioSource();
}

}  // namespace reef
