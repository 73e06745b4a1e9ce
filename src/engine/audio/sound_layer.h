#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace reef {

/// An oscillator, through a filter and an envelope. Times are seconds, frequencies hertz, intervals semitones.
struct Tone {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };
    enum class Filter { None, LowPass, BandPass, HighPass };

    Wave wave = Wave::Sine;
    float gain = 1;
    /// -1 left to 1 right, in a stereo clip.
    float pan = 0;
    /// Of the note's frequency.
    float ratio = 1;
    /// The pitch glides by this interval, and the filter to `endCutoff`, within `sweepTime`; 0 is the note's length.
    float sweep = 0;
    float sweepTime = 0;
    float vibrato = 0;
    float vibratoRate = 5;
    /// How deep the level dips, 0 to 1.
    float tremolo = 0;
    float tremoloRate = 5;
    /// Radians by which a second sine, at `modulationRatio` times the frequency, bends the phase of a sine.
    float modulation = 0;
    float modulationRatio = 1;
    /// A time constant, like `decay`; 0 holds the modulation.
    float modulationDecay = 0;
    /// Saturation ahead of the filter.
    float drive = 0;

    float attack = 0.003f;
    /// The time constant of the fall from full level to `sustain`; 0 holds the full level.
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;

    Filter filter = Filter::None;
    float cutoff = 1000;
    /// 0 holds the cutoff.
    float endCutoff = 0;
    float resonance = 0.7f;

    DESCRIBE(Tone,
             FIELDS(wave, gain, pan, ratio, sweep, sweepTime, vibrato, vibratoRate, tremolo, tremoloRate, modulation,
                    modulationRatio, modulationDecay, drive, attack, decay, sustain, release, filter, cutoff, endCutoff,
                    resonance),
             AT_LEAST(gain, 0), AT_LEAST(ratio, 0), AT_LEAST(sweepTime, 0), AT_LEAST(vibrato, 0),
             AT_LEAST(vibratoRate, 0), BETWEEN(tremolo, 0, 1), AT_LEAST(tremoloRate, 0), AT_LEAST(modulationDecay, 0),
             AT_LEAST(drive, 0), AT_LEAST(attack, 0), AT_LEAST(decay, 0), BETWEEN(sustain, 0, 1), AT_LEAST(release, 0),
             AT_LEAST(cutoff, 0), AT_LEAST(endCutoff, 0), AT_LEAST(resonance, 0), BETWEEN(pan, -1, 1),
             AT_LEAST(modulationRatio, 0))
};

/// Tones that sound together for every note.
class Instrument : public Asset {
public:
    std::vector<Tone> tones;

    DESCRIBE(Instrument, FIELDS(tones))
};

/// One part of a clip: a note or a phrase, played once or many times. It sounds as the tone that it is itself,
/// unless it names an instrument; then only `gain` and `pan` of its own tone count.
struct SoundLayer : Tone {
    static constexpr int kMostRepeats = 1000;

    AssetRef<Instrument> instrument;
    float start = 0;
    /// The one note of a layer without `notes`.
    float frequency = 440;
    float length = 0.1f;
    /// A phrase, in the notation of synthesis/notation.h.
    std::string notes;
    /// The share of its written length for which each note is held.
    float hold = 1;

    /// Each repeat comes `interval` later, `step` higher and `fade` times as loud as the one before.
    int repeat = 1;
    float interval = 0;
    float step = 0;
    float fade = 1;
    /// The most by which chance delays a note, detunes it and pans it.
    float jitter = 0;
    float scatter = 0;
    float spread = 0;

    /// Shares sent on to the clip's echo and reverberation.
    float echo = 0;
    float reverb = 0;

    DESCRIBE(SoundLayer,
             FIELDS(instrument, start, frequency, length, notes, hold, repeat, interval, step, fade, jitter, scatter,
                    spread, echo, reverb),
             AT_LEAST(frequency, 0), AT_LEAST(length, 0), AT_LEAST(hold, 0), BETWEEN(repeat, 0, kMostRepeats),
             AT_LEAST(fade, 0), AT_LEAST(jitter, 0), AT_LEAST(scatter, 0), AT_LEAST(spread, 0), AT_LEAST(echo, 0),
             AT_LEAST(reverb, 0), AT_LEAST(start, 0), AT_LEAST(interval, 0))
};

}  // namespace reef
