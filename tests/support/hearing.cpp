/*
 * Steps the world and measures the sound that was mixed meanwhile. StartListening comes before
 * Hear, as it opens the loopback device that the samples are taken from. The measurements work on
 * the finished Recording and need no audio system.
 */
#include "support/hearing.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

constexpr int kFramesPerSecond = 60;

// Averages the power of the samples before taking the logarithm: a constant 0.5 has a power of
// 0.25, which is about -6 decibels. A sum of zero, from silence or from no samples, has no
// logarithm and gives -200.
template <class Power>
float MeanDecibels(const std::vector<StereoSample>& samples, Power power) {
    double sum = 0;
    for (const StereoSample& sample : samples) sum += power(sample);
    return sum > 0 ? static_cast<float>(10 * std::log10(sum / static_cast<double>(samples.size()))) : -200;
}

}  // namespace

float Recording::peak() const {
    float peak = 0;
    for (const StereoSample& sample : samples) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return peak;
}

float Recording::decibels() const {
    return MeanDecibels(samples, [](StereoSample s) { return (s.left * s.left + s.right * s.right) / 2; });
}

float Recording::leftDecibels() const {
    return MeanDecibels(samples, [](StereoSample s) { return s.left * s.left; });
}

float Recording::rightDecibels() const {
    return MeanDecibels(samples, [](StereoSample s) { return s.right * s.right; });
}

float Recording::frequency() const {
    int rises = 0;
    // A wave crosses zero upwards once, so 440 rises in one second of samples mean 440 hertz.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1].mono() < 0 && samples[i].mono() >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

float Recording::largestStep() const {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        step = std::max(
            {step, std::abs(samples[i].left - samples[i - 1].left), std::abs(samples[i].right - samples[i - 1].right)});
    }
    return step;
}

void StartListening() { Service<AudioSystem>().OpenLoopback(); }

Recording Hear(float seconds) {
    auto& audio = Service<AudioSystem>();
    // Throws away what was mixed before, so that the recording holds the frames below alone.
    audio.TakeMixedSamples();
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) {
        World::Current().Step(1.0f / kFramesPerSecond);
    }
    return {audio.TakeMixedSamples()};
}

}  // namespace reef
