#include "engine/audio/synthesis/acoustics.h"

#include <algorithm>
#include <cmath>

namespace reef {
namespace {

/// Share of the way that a one-pole low-pass moves with each sample.
constexpr float kBrightness = 0.5f;
/// Far below hearing; it keeps dying feedback out of the denormal numbers, which are very slow.
constexpr float kNoiseFloor = 1e-15f;

}  // namespace

DelayLine::DelayLine(float seconds) : samples(std::max(1, static_cast<int>(seconds * kSampleRate))) {}

StereoSample Echo::Process(float input) {
    const StereoSample repeats{left.oldest(), right.oldest()};
    dulled += kBrightness * (input + repeats.right * feedback + kNoiseFloor - dulled);
    left.Push(dulled);
    right.Push(repeats.left * feedback);
    return repeats;
}

Reverb::Reverb(float seconds) : diffusers{DelayLine(0.0047f), DelayLine(0.0083f), DelayLine(0.0127f)} {
    static constexpr std::array kDelays{0.0297f, 0.0371f, 0.0411f, 0.0479f, 0.0563f, 0.0631f, 0.0719f, 0.0823f};
    for (size_t i = 0; i < paths.size(); ++i) {
        paths[i] = {DelayLine(kDelays[i]), std::pow(0.001f, kDelays[i] / std::max(seconds, 0.01f))};
    }
}

float Reverb::Diffuse(float input) {
    constexpr float kAllPassGain = 0.65f;
    for (DelayLine& line : diffusers) {
        const float delayed = line.oldest();
        const float stored = input + kAllPassGain * delayed;
        line.Push(stored);
        input = delayed - kAllPassGain * stored;
    }
    return input;
}

StereoSample Reverb::Process(float input) {
    const float diffused = Diffuse(input + kNoiseFloor) / 3;
    float sum = 0;
    for (Path& path : paths) {
        path.dulled += kBrightness * (path.line.oldest() * path.gain - path.dulled);
        sum += path.dulled;
    }
    // Taking twice the mean from every path mixes them all and neither adds nor loses energy.
    const float reflection = 2 * sum / static_cast<float>(paths.size());
    for (Path& path : paths) path.line.Push(path.dulled - reflection + diffused);
    return {paths[0].dulled - paths[2].dulled + paths[4].dulled - paths[6].dulled,
            paths[1].dulled - paths[3].dulled + paths[5].dulled - paths[7].dulled};
}

}  // namespace reef
