#pragma once

#include <vector>

#include "engine/audio/synthesis/tone_generator.h"

namespace reef {

class AudioClip;

/// A recipe worked out into single tones. It refers to no asset, so any thread may read it.
struct Arrangement {
    /// In order of their start.
    std::vector<ScoredTone> tones;
    double length = 0;
    bool seamless = false;
    bool stereo = false;
    float echoDelay = 0;
    float echoFeedback = 0;
    float reverbTime = 0;
};

/// Throws std::invalid_argument when a layer's notes cannot be read.
Arrangement Arrange(const AudioClip& clip);

}  // namespace reef
