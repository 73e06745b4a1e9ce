#pragma once

#include <string_view>
#include <vector>

namespace reef {

/// A note as the notation gives it.
struct WrittenNote {
    double beat = 0;
    double beats = 1;
    /// Semitones above the A of 440 Hz.
    int pitch = 0;
    float loudness = 1;
};

/// Reads a line of music. Words stand apart by white space:
///
///     C4  F#3  Bb5     a note; C4 is middle C
///     C4+E4+G4         a chord
///     r                a rest
///     C4:2  r:1/3      a length in beats, which also holds for the words that follow; 1 at first
///     C4!  C4?:2       louder, softer
///     ( C4 E4 )x4      a repeat; repeats nest
///     |                a bar line, which must fall on a whole bar
///
/// Throws std::invalid_argument, naming the word, for anything else.
std::vector<WrittenNote> ReadNotation(std::string_view text, int beatsPerBar);

}  // namespace reef
