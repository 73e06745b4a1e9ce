#pragma once

#include <array>

#include "engine/audio/sound_layer.h"
#include "engine/audio/synthesis/samples.h"

namespace reef {

/// One tone of one note, placed in its clip.
struct ScoredTone {
    Tone tone;
    /// Seconds from the clip's beginning, and seconds held before the release.
    double start = 0;
    float length = 0;
    float frequency = 440;
    /// Shares sent on to the clip's echo and reverberation.
    float echo = 0;
    float reverb = 0;
    /// Makes noise the same at every playing.
    std::uint64_t seed = 1;

    double end() const { return start + length + tone.release; }
};

/// Sounds one tone from its attack to the end of its release.
class ToneGenerator {
public:
    explicit ToneGenerator(const ScoredTone& scored);

    const ScoredTone& scored() const { return *scored_; }
    bool finished() const;

    std::array<float, kBlockSize> NextBlock();

private:
    using Block = std::array<float, kBlockSize>;

    float Level() const;
    float Frequency() const;
    float SweepProgress() const;
    void Oscillate(Block& block);
    void ApplyFilter(Block& block);

    const ScoredTone* scored_;
    RandomSource noise;
    int blocksMade = 0;
    /// Seconds into the tone at the end of the block being made.
    float time = 0;
    float level = 0;
    /// In cycles, 0 to 1.
    float phase = 0;
    float modulatorPhase = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace reef
