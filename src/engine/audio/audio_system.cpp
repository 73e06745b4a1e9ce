/*
 * Runs the audio phase of each frame: it drops stopped sources from its list and advances the rest
 * with the listener enabled last. Sources enter through Add and leave only at the start of a later
 * frame, so stopping one never changes the list while it is being walked. The first device opened
 * stays for good.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace reef {

AudioSystem::AudioSystem() {
    OnPhase(Phase::Audio, [this] { RunFrame(); });
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenSpeakers() {
    if (device_) return;
    device_ = AudioDevice::OpenSpeakers();
    if (!device_) Log::Warning("There is no sound device; the game runs silently");
}

void AudioSystem::SetSuspended(bool suspended) {
    if (device_ && !isLoopback) device_->SetSuspended(suspended);
}

void AudioSystem::OpenLoopback() {
    if (device_) return;
    device_ = AudioDevice::OpenLoopback();
    if (!device_) throw std::runtime_error("the loopback sound device cannot be opened");
    isLoopback = true;
}

std::vector<StereoSample> AudioSystem::TakeMixedSamples() { return std::exchange(mixed, {}); }

void AudioSystem::Add(AudioSource& source) {
    if (std::ranges::find(sources, Ref<AudioSource>(source)) == sources.end()) sources.emplace_back(source);
}

void AudioSystem::RunFrame() {
    // Mixed before the sources move on, so the samples cover the time just elapsed, with the
    // voices as the last frame left them.
    if (isLoopback) MixFrame();
    std::erase_if(sources,
                  [](Ref<AudioSource> source) { return !source || source->state == AudioSource::State::Stopped; });
    const AudioListener* listener = listeners.empty() ? nullptr : listeners.back();
    for (Ref<AudioSource> source : sources) {
        if (!Guarded(*source, [&] { source->Advance(listener); })) source->Stop();
    }
}

void AudioSystem::MixFrame() {
    // The fraction is carried over, so that rounding does not add up: at 800.4 samples a frame,
    // two frames give 800 and the third 801.
    samplesDue += static_cast<double>(Clock::realDeltaTime()) * kSampleRate;
    const auto count = static_cast<size_t>(samplesDue);
    samplesDue -= static_cast<double>(count);
    mixed.resize(mixed.size() + count);
    device_->Mix(std::span(mixed).last(count));
}

}  // namespace reef
