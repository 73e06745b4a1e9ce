#pragma once

#include <vector>

#include "engine/audio/synthesis/samples.h"

namespace reef {

/// A stretch of sound, and what can be measured of it.
struct Recording {
    std::vector<StereoSample> samples;

    /// The largest sample on either side; 1 is full scale.
    float peak() const;
    /// Mean power in decibels of full scale; -200 for silence.
    float decibels() const;
    float leftDecibels() const;
    float rightDecibels() const;
    /// Hertz, of a plain tone.
    float frequency() const;
    /// The largest difference between neighbouring samples: a click is a step that the sound's own waves do not take.
    float largestStep() const;
};

/// Opens the loopback device, so that what is played from now on can be heard.
void StartListening();

/// Runs frames for this much real time, and gives what the player would have heard. A change takes two frames
/// to be heard in full.
Recording Hear(float seconds);

}  // namespace reef
