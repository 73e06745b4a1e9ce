/*
 * Turns a clip's layers into one list of tones in order of start time. Phrase gives a layer's
 * notes, Varied shifts them for each repeat and adds chance, and Add writes one entry for each
 * tone that sounds. All layers draw from one generator seeded by the clip, so the same clip gives
 * the same score, but reordering its layers can change the draws that each one gets.
 */
#include "engine/audio/synthesis/arrangement.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesis/notation.h"

namespace reef {
namespace {

constexpr float kConcertPitch = 440;
constexpr std::size_t kMostTones = 20'000;
/// Seconds.
constexpr float kLongestEcho = 10;

/// One pressing of a key: every tone of the layer's instrument sounds for it.
struct Note {
    double start;
    float length;
    float frequency;
    float gain;
    float pan = 0;
};

// Twelve semitones double the frequency: 440 Hz raised by 12 gives 880 Hz.
float Transposed(float frequency, float semitones) { return frequency * std::exp2(semitones / 12); }

class Arranger {
public:
    Arranger(const AudioClip& clip, std::vector<ScoredTone>& tones) : clip(clip), tones(tones) {}

    void Add(const SoundLayer& layer) {
        if (layer.repeat > SoundLayer::kMostRepeats) throw std::invalid_argument("a layer is repeated too often");
        const std::vector<Note> phrase = Phrase(layer);
        for (int pass = 0; pass < layer.repeat; ++pass) {
            for (const Note& note : phrase) Add(layer, Varied(layer, note, static_cast<float>(pass)));
        }
    }

private:
    std::vector<Note> Phrase(const SoundLayer& layer) const {
        if (layer.notes.empty()) return {{0, layer.length, layer.frequency, 1}};
        // In seconds: 0.5 at a tempo of 120. A note of 2 beats then takes up 1 s, and with a hold
        // of 0.8 it sounds for 0.8 s; the next note's start does not move.
        const double beat = 60.0 / clip.tempo;
        std::vector<Note> phrase;
        for (const WrittenNote& written : ReadNotation(layer.notes, clip.beatsPerBar)) {
            phrase.push_back({written.beat * beat, static_cast<float>(written.beats * beat) * layer.hold,
                              Transposed(kConcertPitch, static_cast<float>(written.pitch)), written.loudness});
        }
        return phrase;
    }

    // Draws three numbers for each note, even where jitter, scatter or spread is 0, so changing
    // one of these leaves the other draws as they were. With a step of 2 and a fade of 0.5, the
    // third pass is 4 semitones higher and a quarter as loud.
    Note Varied(const SoundLayer& layer, Note note, float pass) {
        // The absolute value lets chance delay a note but never bring it forward.
        note.start += layer.start + pass * layer.interval + layer.jitter * std::abs(Chance());
        note.frequency = Transposed(note.frequency, pass * layer.step + layer.scatter * Chance());
        note.gain *= clip.gain * std::pow(layer.fade, pass);
        note.pan = layer.spread * Chance();
        return note;
    }

    void Add(const SoundLayer& layer, Note note) {
        std::span<const Tone> voices(static_cast<const Tone*>(&layer), 1);
        if (layer.instrument) {
            voices = layer.instrument->tones;
            // Only for an instrument: otherwise the layer is itself the tone in the loop below,
            // and its gain and pan would count twice.
            note.gain *= layer.gain;
            note.pan += layer.pan;
        }
        if (tones.size() > kMostTones) throw std::invalid_argument("there are too many tones");
        for (Tone tone : voices) {
            tone.gain *= note.gain;
            tone.pan = std::clamp(tone.pan + note.pan, -1.0f, 1.0f);
            tones.push_back({tone, note.start, note.length, note.frequency, layer.echo, layer.reverb, dice.Next()});
        }
    }

    /// From -1 to 1.
    float Chance() { return dice.Range(-1.0f, 1.0f); }

    const AudioClip& clip;
    std::vector<ScoredTone>& tones;
    // Not the game's Random: a clip is always the same, and a run draws alike with and without a sound device.
    RandomSource dice{static_cast<std::uint64_t>(clip.seed)};
};

}  // namespace

Arrangement Arrange(const AudioClip& clip) {
    if (clip.length < 0 || clip.length > AudioClip::kLongest) throw std::invalid_argument("the length is out of range");
    if (clip.tempo <= 0) throw std::invalid_argument("the tempo must be above 0");
    Arrangement score{.length = clip.length,
                      .seamless = clip.seamless,
                      .stereo = clip.stereo,
                      .echoDelay = std::clamp(clip.echoDelay, 0.0f, kLongestEcho),
                      .echoFeedback = std::clamp(clip.echoFeedback, 0.0f, 0.95f),
                      .reverbTime = clip.reverbTime};
    Arranger arranger(clip, score.tones);
    for (const SoundLayer& layer : clip.layers) arranger.Add(layer);
    // Layers and repeats may overlap, so starts are not in order until here. Being stable, the
    // sort keeps tones with equal starts in the order they were added.
    std::ranges::stable_sort(score.tones, {}, &ScoredTone::start);
    return score;
}

}  // namespace reef
