#pragma once

#include "engine/audio/sound_layer.h"

namespace reef {

class AudioMixerGroup;
struct Arrangement;

/// A sound, as the recipe that makes it. No sample exists until a device plays it.
class AudioClip : public Asset {
public:
    /// Seconds.
    static constexpr float kLongest = 3600;

    /// Seconds.
    float length = 1;
    /// Where it goes from a source that names no group of its own.
    AssetRef<AudioMixerGroup> output;
    /// Made to be looped: instead of fading out, its end rings on into its beginning.
    bool seamless = false;
    /// A stereo clip is heard as it is, wherever its source may be.
    bool stereo = false;
    float gain = 1;
    /// Beats a minute, for the layers' notes.
    float tempo = 120;
    int beatsPerBar = 4;
    /// Picks the noise and the layers' chances.
    int seed = 1;
    float echoDelay = 0.25f;
    float echoFeedback = 0.45f;
    float reverbTime = 1.2f;
    std::vector<SoundLayer> layers;

    /// Worked out once, when the clip is loaded or first asked.
    const std::shared_ptr<const Arrangement>& score();

    DESCRIBE(AudioClip,
             FIELDS(length, output, seamless, stereo, gain, tempo, beatsPerBar, seed, echoDelay, echoFeedback,
                    reverbTime, layers),
             BETWEEN(length, 0, kLongest), AT_LEAST(gain, 0), AT_LEAST(tempo, 1), AT_LEAST(beatsPerBar, 1),
             AT_LEAST(reverbTime, 0), AT_LEAST(echoDelay, 0), BETWEEN(echoFeedback, 0, 1))

private:
    void Loaded() override;

    std::shared_ptr<const Arrangement> score_;
};

}  // namespace reef
