/*
 * Reads a line of music into a flat list of notes with absolute beats. The text is split at white
 * space and each word is tried as a bar line, a repeat's start or end, and lastly as a chord or
 * rest. All handlers share one running `beat`, the current note length and the list of notes, so
 * words must be read in their written order. A repeat is unrolled on the spot when it closes.
 * Whatever cannot be read ends in `Fail`, which throws.
 */
#include "engine/audio/synthesis/notation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace reef {
namespace {

constexpr float kAccented = 1.4f;
constexpr float kSoftened = 0.55f;
// Bounds what one closing repeat may unroll to, so that a few nested repeats cannot grow the list
// without end.
constexpr double kMostNotes = 20'000;

class NotationReader {
public:
    explicit NotationReader(int beatsPerBar) : beatsPerBar(beatsPerBar) {}

    // The notes are moved out at the end, so a reader serves for one text.
    std::vector<WrittenNote> Read(std::string_view text) {
        std::istringstream words{std::string(text)};
        while (words >> word) ReadWord();
        if (!openRepeats.empty()) Fail("a repeat is still open");
        return std::move(notes);
    }

private:
    struct RepeatStart {
        // An index, since `notes` may move in memory while the repeat is open.
        size_t firstNote;
        double beat;
    };

    void ReadWord() {
        if (word == "|") {
            CheckBarLine();
        } else if (word == "(") {
            openRepeats.push_back({notes.size(), beat});
        } else if (word.starts_with(")x")) {
            CloseRepeat(PositiveNumber(std::string_view(word).substr(2)));
        } else {
            ReadChord(word);
        }
    }

    void CheckBarLine() const {
        // `remainder` gives the signed distance to the nearest whole bar, so a sum of thirds may
        // land a hair before or after it and still pass.
        if (std::abs(std::remainder(beat, beatsPerBar)) > 1e-6) Fail("the bar is not whole");
    }

    // Copies the notes since the matching "(" to later beats. For "( C4 E4 )x4" from beat 0 the
    // span is 2, the copies start at beats 2, 4 and 6, and `beat` ends at 8.
    void CloseRepeat(double times) {
        if (openRepeats.empty()) Fail("no repeat is open");
        const RepeatStart start = openRepeats.back();
        openRepeats.pop_back();
        const double span = beat - start.beat;
        const size_t end = notes.size();
        // The added 1 bounds a repeat that holds nothing but rests too, and so keeps `times`
        // within the int below.
        if (times * static_cast<double>(end - start.firstNote + 1) > kMostNotes) Fail("the repeat is too long");
        for (int pass = 1; pass < static_cast<int>(times); ++pass) {
            for (size_t i = start.firstNote; i < end; ++i) {
                notes.push_back(notes[i]);
                notes.back().beat += pass * span;
            }
            beat += span;
        }
    }

    void ReadChord(std::string_view text) {
        if (const size_t colon = text.find(':'); colon != text.npos) {
            // The length comes off first because a loudness mark stands before the colon, as in
            // "C4?:2". It goes into the member, which carries it over to later words.
            beats = Fraction(text.substr(colon + 1));
            text = text.substr(0, colon);
        }
        float loudness = 1;
        if (text.ends_with('!') || text.ends_with('?')) {
            loudness = text.ends_with('!') ? kAccented : kSoftened;
            text.remove_suffix(1);
        }
        if (text != "r") {
            // The bound is inclusive so that "C4+" yields an empty last name, which `Pitch`
            // refuses, instead of passing as one note.
            for (size_t from = 0; from <= text.size();) {
                const size_t to = std::min(text.find('+', from), text.size());
                notes.push_back({beat, beats, Pitch(text.substr(from, to - from)), loudness});
                from = to + 1;
            }
        }
        beat += beats;
    }

    int Pitch(std::string_view name) const {
        // From A to G, counted from the A of the same octave; octaves begin at C.
        static constexpr std::array kLetters{0, 2, -9, -7, -5, -4, -2};
        const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
        if (name.size() != 2 && !altered) Fail("not a note");
        if (name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') Fail("not a note");
        const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
        // C4 gives -9, and Bb5 gives 2 - 1 + 12 = 13.
        return kLetters[name[0] - 'A'] + accidental + 12 * (name.back() - '4');
    }

    double Fraction(std::string_view text) const {
        const size_t slash = text.find('/');
        if (slash == text.npos) return PositiveNumber(text);
        return PositiveNumber(text.substr(0, slash)) / PositiveNumber(text.substr(slash + 1));
    }

    double PositiveNumber(std::string_view text) const {
        double value = 0;
        const char* end = text.data() + text.size();
        // Empty or overflowing text leaves `value` at 0 and is refused by the second test, which
        // is written so that it refuses NaN as well.
        if (std::from_chars(text.data(), end, value).ptr != end || !(value > 0)) Fail("not a number above zero");
        return value;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::invalid_argument(fmt::format("\"{}\" at beat {:g}: {}", word, beat, reason));
    }

    int beatsPerBar;
    std::string word;
    double beat = 0;
    double beats = 1;
    std::vector<RepeatStart> openRepeats;
    std::vector<WrittenNote> notes;
};

}  // namespace

std::vector<WrittenNote> ReadNotation(std::string_view text, int beatsPerBar) {
    return NotationReader(beatsPerBar).Read(text);
}

}  // namespace reef
