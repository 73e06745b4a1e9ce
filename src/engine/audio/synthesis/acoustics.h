#pragma once

#include <array>
#include <vector>

#include "engine/audio/synthesis/samples.h"

namespace reef {

/// Hands each sample back a fixed time later.
class DelayLine {
public:
    explicit DelayLine(float seconds = 0);

    float oldest() const { return samples[next]; }
    void Push(float sample) {
        samples[next] = sample;
        if (++next == samples.size()) next = 0;
    }

private:
    std::vector<float> samples;
    std::size_t next = 0;
};

/// Repeats that bounce from left to right and grow duller.
class Echo {
public:
    Echo(float delay, float feedback) : left(delay), right(delay), feedback(feedback) {}

    /// The repeats alone, without the input.
    StereoSample Process(float input);

private:
    DelayLine left;
    DelayLine right;
    float feedback;
    float dulled = 0;
};

/// The wash of a large room: delay lines of unrelated lengths that feed each other.
class Reverb {
public:
    /// The wash falls by 60 dB in `seconds`.
    explicit Reverb(float seconds);

    /// The wash alone, without the input.
    StereoSample Process(float input);

private:
    struct Path {
        DelayLine line;
        float gain = 0;
        float dulled = 0;
    };

    float Diffuse(float input);

    std::array<DelayLine, 3> diffusers;
    std::array<Path, 8> paths;
};

}  // namespace reef
