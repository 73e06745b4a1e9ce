#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace reef {

class AudioMixerGroup;

/// The levels, in decibels, that the game sets on its mixer groups: by exposed parameters and by snapshots.
class AudioMixer : public Asset {
public:
    /// Silence.
    static constexpr float kFloor = -80;
    static constexpr float kCeiling = 20;

    using GroupLevels = std::map<const AudioMixerGroup*, float>;

    std::map<std::string, float> exposedParameters;

    /// Keeps the level between floor and ceiling. A name that is not exposed is logged, and gives false.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;

    /// Moves from the present snapshot levels to these over `seconds` of real time. Groups left out go to 0 dB.
    void BlendTo(GroupLevels levels, float seconds);
    float SnapshotLevel(const AudioMixerGroup& group) const;

    DESCRIBE(AudioMixer, FIELDS(exposedParameters), BETWEEN(exposedParameters, kFloor, kCeiling))

private:
    GroupLevels blendFrom;
    GroupLevels blendTo;
    float blendStart = 0;
    float blendSeconds = 0;
};

/// A channel of a mixer. Its level is the sum of `volume`, its parameters and the snapshot; its parent's comes on top.
class AudioMixerGroup : public Asset {
public:
    AssetRef<AudioMixer> mixer;
    AssetRef<AudioMixerGroup> parent;
    /// Decibels.
    float volume = 0;
    std::vector<std::string> parameters;

    /// The factor on all that passes through it, up to the output.
    float gain() const;

    DESCRIBE(AudioMixerGroup, FIELDS(mixer, parent, volume, parameters), PROPERTIES(gain),
             BETWEEN(volume, AudioMixer::kFloor, AudioMixer::kCeiling))

private:
    void Loaded() override;
};

/// A mood of a mixer, such as "paused". It adds to the exposed parameters, so it never undoes the player's settings.
class AudioMixerSnapshot : public Asset {
public:
    struct Level {
        AssetRef<AudioMixerGroup> group;
        float decibels = 0;

        DESCRIBE(Level, FIELDS(group, decibels), BETWEEN(decibels, AudioMixer::kFloor, AudioMixer::kCeiling))
    };

    AssetRef<AudioMixer> mixer;
    std::vector<Level> levels;

    /// In real time, so that it also works while the game is paused.
    void TransitionTo(float seconds) const;

    DESCRIBE(AudioMixerSnapshot, FIELDS(mixer, levels))
};

}  // namespace reef
