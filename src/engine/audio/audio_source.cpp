/*
 * Keeps a playing clip's place by the real-time clock and passes its settings to a voice, if there
 * is a device. PlayDelayed enters the source in the audio system's list; the system then calls
 * Advance, which waits out the delay, starts the voice, and from then on moves the position and
 * steers the voice. Pause only changes the state, and the voice learns of it at the next Advance.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/data_check.h"

namespace reef {
namespace {

// Used for both the clock and the voice, so that the two agree. A pitch of 0 still moves on, at a
// hundredth of normal speed.
float PlayablePitch(float pitch) { return Clamp(pitch, 0.01f, 3.0f); }

}  // namespace

REGISTER(AudioSource)

void AudioSource::CheckData(const DataCheck& check) const {
    check.ExpectOrdered(*this, "minDistance", minDistance, "maxDistance", maxDistance);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    // Resuming keeps the position and the rest of an earlier delay, and ignores `seconds`. The
    // source needs no new entry, since the system's list keeps paused ones.
    if (state != State::Paused || playingClip != clip) {
        Stop();
        if (!clip) return;
        playingClip = clip;
        delay = seconds;
        Service<AudioSystem>().Add(*this);
    }
    state = State::Playing;
}

void AudioSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::Stop() {
    Finish();
    position = 0;
}

void AudioSource::Enabled() {
    // A neighbour that woke earlier may have started it already.
    if (playOnStart && !isPlaying()) Play();
}

void AudioSource::Disabled() { Stop(); }

void AudioSource::Finish() {
    // A nonzero voice implies a device, since only the device's Start sets it.
    if (voice != 0) Service<AudioSystem>().device()->Stop(std::exchange(voice, 0));
    state = State::Stopped;
    hasBegun = false;
    isVoicePaused = false;
}

void AudioSource::Advance(const AudioListener* listener) {
    if (state == State::Stopped) return;
    AudioDevice* device = Service<AudioSystem>().device();
    const bool isHeld = state == State::Paused || (listener && listener->pause && !ignoreListenerPause);
    if (voice != 0 && isHeld != isVoicePaused) device->SetPaused(voice, isVoicePaused = isHeld);
    if (isHeld) return;

    if (hasBegun) {
        KeepTime();
        if (voice != 0) device->Steer(voice, SettingsFor(listener));
        return;
    }
    delay -= Clock::realDeltaTime();
    hasBegun = delay <= 0;
    if (hasBegun && device) voice = device->Start(playingClip->score(), SettingsFor(listener), priority);
}

void AudioSource::KeepTime() {
    const double length = playingClip->length;
    position += Clock::realDeltaTime() * PlayablePitch(pitch);
    if (position < length) return;
    if (loop && length > 0) {
        // A long frame may pass the end more than once: 4.5 s into a clip of 2 s becomes 0.5 s.
        position = std::fmod(position, length);
    } else {
        position = length;
        // Not Stop, which would put the position back to 0.
        Finish();
    }
}

VoiceSettings AudioSource::SettingsFor(const AudioListener* listener) const {
    const auto& group = outputAudioMixerGroup ? outputAudioMixerGroup : playingClip->output;
    const float listenerVolume = listener && !ignoreListenerVolume ? Clamp01(listener->volume) : 1;
    const Vector3 panned = Euler(0, 90 * Clamp(panStereo, -1.0f, 1.0f), 0) * kForward;
    VoiceSettings settings{.gain = Clamp01(volume) * (group ? group->gain() : 1) * listenerVolume,
                           .pitch = PlayablePitch(pitch),
                           .loop = loop,
                           .offset = panned};
    if (listener && spatialBlend > 0) {
        const Transform& ears = listener->transform();
        const Vector3 offset = ears.InverseTransformDirection(transform().position() - ears.position());
        // The blend turns only the direction; the distance stays the true one. A source 10 away is
        // still 10 away at a blend of 0.5, but with a rolloff of 0.5.
        settings.offset = Normalized(Lerp(panned, Normalized(offset), spatialBlend)) * Length(offset);
        settings.rolloff = Clamp01(spatialBlend);
        settings.linearRolloff = rolloffMode == AudioRolloffMode::Linear;
        settings.minDistance = minDistance;
        settings.maxDistance = maxDistance;
    }
    return settings;
}

}  // namespace reef
