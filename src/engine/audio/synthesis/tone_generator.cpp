/*
 * Makes the samples of one tone, a block at a time. `NextBlock` first moves `time` to the block's
 * end, and the envelope, pitch sweep and filter cutoff are all worked out from that moment. The
 * wave then passes through drive, filter and level in this order. Phases, filter states and the
 * last level carry over between blocks, so the sound runs on without a break.
 */
#include "engine/audio/synthesis/tone_generator.h"

#include <algorithm>
#include <cmath>

namespace reef {
namespace {

// Below half the sample rate, beyond which a frequency would fold back and the filter's tangent
// would pass its pole.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
/// -100 dB: a tone that has died away this far is dropped, however long it is held.
constexpr float kInaudible = 1e-5f;

float SineOfCycles(float cycles) { return std::sin(2 * kPi * cycles); }

// Takes off one cycle at most, so `step` must not exceed 1.
float Advanced(float phase, float step) { return phase + step >= 1 ? phase + step - 1 : phase + step; }

/// Rises from 0 to 1 over `duration` with no corner at either end.
float Ramp(float time, float duration) {
    // The floor turns a duration of 0 into a step instead of a division by zero: 0 at time 0, and
    // 1 practically at once afterwards.
    const float t = std::clamp(time / std::max(duration, 1e-6f), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// A saw whose jump is rounded over two samples; a sharp one would fold back as a harsh whine.
float SmoothSaw(float phase, float step) {
    const float sharp = 2 * phase - 1;
    const auto square = [](float x) { return x * x; };
    // At the jump both roundings meet in the middle: just after it -1 + 1 = 0, just before it 1 -
    // 1 = 0.
    if (phase < step) return sharp + square(1 - phase / step);
    if (phase > 1 - step) return sharp - square(1 - (1 - phase) / step);
    return sharp;
}

// Falls from 1 towards `sustain`, starting when the attack ends. With a sustain of 0.5, one
// `decay` later it stands at 0.5 + 0.5 * 0.37, about 0.68.
float Decay(const Tone& tone, float time) {
    if (tone.decay <= 0 || time <= tone.attack) return 1;
    return tone.sustain + (1 - tone.sustain) * std::exp((tone.attack - time) / tone.decay);
}

}  // namespace

// Keeps a pointer, so the scored tone must outlive the generator and stay where it is.
ToneGenerator::ToneGenerator(const ScoredTone& scored) : scored_(&scored), noise(scored.seed) {}

bool ToneGenerator::finished() const {
    // Asks `Decay` and not `Level`, which is also 0 at the start of the attack and at the bottom
    // of a full tremolo. With a sustain of 0 the tone is dropped after about 11.5 times its decay.
    return time >= scored_->length + scored_->tone.release || Decay(scored_->tone, time) < kInaudible;
}

std::array<float, kBlockSize> ToneGenerator::NextBlock() {
    const Tone& tone = scored_->tone;
    // Worked out from the block count, so that rounding errors do not add up over a long tone.
    time = static_cast<float>(++blocksMade) * kBlockSize / kSampleRate;

    Block block;
    Oscillate(block);
    if (tone.drive > 0) {
        // Comes before the filter, which thereby also shapes the overtones that the distortion
        // adds.
        for (float& sample : block) sample = std::tanh(sample * (1 + tone.drive));
    }
    if (tone.filter != Tone::Filter::None) ApplyFilter(block);

    // The level moves in a straight line to its new value, as a jump at each block's edge would be
    // heard as a click.
    const float step = (Level() - level) / kBlockSize;
    for (float& sample : block) sample *= level += step;
    return block;
}

float ToneGenerator::Level() const {
    const Tone& tone = scored_->tone;
    const float envelope =
        Ramp(time, tone.attack) * Decay(tone, time) * (1 - Ramp(time - scored_->length, tone.release));
    const float dip = tone.tremolo * (1 - std::cos(2 * kPi * tone.tremoloRate * time)) / 2;
    return tone.gain * envelope * (1 - dip);
}

float ToneGenerator::SweepProgress() const {
    const float duration = scored_->tone.sweepTime > 0 ? scored_->tone.sweepTime : scored_->length;
    return duration > 0 ? std::min(time / duration, 1.0f) : 1;
}

float ToneGenerator::Frequency() const {
    const Tone& tone = scored_->tone;
    // Sweep and vibrato are in semitones: a sweep of 12 ends at exp2(1), twice the starting
    // frequency.
    const float semitones = tone.sweep * SweepProgress() + tone.vibrato * SineOfCycles(tone.vibratoRate * time);
    return std::clamp(scored_->frequency * tone.ratio * std::exp2(semitones / 12), 1.0f, kHighestFrequency);
}

void ToneGenerator::Oscillate(Block& block) {
    const Tone& tone = scored_->tone;
    const float step = Frequency() / kSampleRate;
    const auto fill = [&](auto shape) {
        for (float& sample : block) {
            sample = shape();
            phase = Advanced(phase, step);
        }
    };
    const float fade = tone.modulationDecay > 0 ? std::exp(-time / tone.modulationDecay) : 1;
    // Turns the depth from radians into cycles, the unit of `phase`.
    const float depth = tone.modulation * fade / (2 * kPi);
    // Whole cycles make no difference to the modulator, and `Advanced` needs a step of at most 1.
    const float modulatorStep = std::fmod(step * tone.modulationRatio, 1.0f);

    switch (tone.wave) {
        case Tone::Wave::Sine:
            if (depth < kInaudible) return fill([&] { return SineOfCycles(phase); });
            return fill([&] {
                modulatorPhase = Advanced(modulatorPhase, modulatorStep);
                return SineOfCycles(phase + depth * SineOfCycles(modulatorPhase));
            });
        // The quarter cycle ahead makes the wave begin at 0 and rise, as the sine does.
        case Tone::Wave::Triangle: return fill([&] { return 1 - 4 * std::abs(Advanced(phase, 0.25f) - 0.5f); });
        case Tone::Wave::Saw: return fill([&] { return SmoothSaw(phase, step); });
        case Tone::Wave::Square:
            // Two saws half a cycle apart differ by a constant between their jumps: at phase 0.25
            // this is 0.5 - (-0.5) = 1, at 0.75 it is -1.
            return fill([&] { return SmoothSaw(Advanced(phase, 0.5f), step) - SmoothSaw(phase, step); });
        case Tone::Wave::Noise: return fill([&] { return noise.Range(-1.0f, 1.0f); });
    }
}

// A state-variable filter with trapezoidal integrators, which stays stable while its cutoff moves.
void ToneGenerator::ApplyFilter(Block& block) {
    const Tone& tone = scored_->tone;
    // The cutoff moves by equal ratios, as pitch is heard: halfway from 200 to 3200 Hz it stands
    // at 800.
    const float ratio = tone.endCutoff > 0 ? std::pow(tone.endCutoff / tone.cutoff, SweepProgress()) : 1;
    const float warped = std::tan(kPi * std::clamp(tone.cutoff * ratio, 10.0f, kHighestFrequency) / kSampleRate);
    const float damping = 1 / std::max(tone.resonance, 0.1f);
    const float scale = 1 / (1 + warped * (warped + damping));

    for (float& sample : block) {
        const float band = scale * (bandState + warped * (sample - lowState));
        const float low = lowState + warped * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (tone.filter == Tone::Filter::LowPass) {
            sample = low;
        } else {
            // The high pass is what the other two leave over: low, damped band and high add up to
            // the input.
            sample = tone.filter == Tone::Filter::BandPass ? damping * band : sample - damping * band - low;
        }
    }
}

}  // namespace reef
