#pragma once

namespace reef {

/// Samples a second, of every clip and of the mix.
constexpr int kSampleRate = 44100;

/// Envelopes, sweeps and filters are steered once a block, which is under a millisecond.
constexpr int kBlockSize = 32;

/// One instant of stereo sound; full scale is -1 to 1.
struct StereoSample {
    float left = 0;
    float right = 0;

    float mono() const { return (left + right) / 2; }
};

}  // namespace reef
