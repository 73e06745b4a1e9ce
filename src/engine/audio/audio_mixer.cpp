/*
 * Works out how loud a mixer group is from its own volume, the parameters it names and the blend
 * between two sets of snapshot levels. These are added in decibels; gain() turns the sum into a
 * factor and multiplies it by the parent's, up to the topmost group. Nothing here runs per frame:
 * the blend is worked out from the real-time clock whenever a gain is read.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/base/log.h"
#include "engine/scene/clock.h"

namespace reef {
namespace {

float LevelIn(const AudioMixer::GroupLevels& levels, const AudioMixerGroup& group) {
    const auto found = levels.find(&group);
    return found == levels.end() ? 0 : found->second;
}

}  // namespace

REGISTER(AudioMixer, AudioMixerGroup, AudioMixerSnapshot, AudioMixerSnapshot::Level)

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const auto found = exposedParameters.find(parameter);
    if (found == exposedParameters.end()) {
        Log::Warning("The mixer exposes no parameter \"{}\"", parameter);
        return false;
    }
    found->second = std::isnan(decibels) ? kFloor : Clamp(decibels, kFloor, kCeiling);
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = exposedParameters.find(parameter);
    return found == exposedParameters.end() ? std::nullopt : std::optional(found->second);
}

void AudioMixer::BlendTo(GroupLevels levels, float seconds) {
    // Starts from the levels in force now, so that a transition begun in the middle of another
    // does not jump. SnapshotLevel reads the old blend, so it must be asked before any field is
    // replaced.
    GroupLevels present = blendFrom;
    present.insert(blendTo.begin(), blendTo.end());
    for (auto& [group, level] : present) level = SnapshotLevel(*group);

    blendFrom = std::move(present);
    blendTo = std::move(levels);
    blendStart = Clock::realTime();
    blendSeconds = seconds;
}

float AudioMixer::SnapshotLevel(const AudioMixerGroup& group) const {
    const float progress = blendSeconds > 0 ? (Clock::realTime() - blendStart) / blendSeconds : 1;
    return Lerp(LevelIn(blendFrom, group), LevelIn(blendTo, group), progress);
}

float AudioMixerGroup::gain() const {
    float level = volume;
    if (mixer) {
        level += mixer->SnapshotLevel(*this);
        for (const std::string& parameter : parameters) {
            const float decibels = mixer->GetFloat(parameter).value_or(0);
            // A parameter at the floor silences the group whatever else is added: with a volume of
            // 20 the sum would be -60 dB, which is not silence.
            if (decibels <= AudioMixer::kFloor) return 0;
            level += decibels;
        }
    }
    if (level <= AudioMixer::kFloor) return 0;
    return std::pow(10.0f, level / 20) * (parent ? parent->gain() : 1);
}

void AudioMixerGroup::Loaded() {
    for (AssetRef<AudioMixerGroup> above = parent; above; above = above->parent) {
        if (&*above != this) continue;
        // Cut before the throw, because gain() would follow a loop of parents without end.
        parent = {};
        throw std::invalid_argument("the group leads into itself");
    }
    for (const std::string& parameter : parameters) {
        if (!mixer->GetFloat(parameter)) throw std::invalid_argument("the mixer does not expose " + parameter);
    }
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    AudioMixer::GroupLevels target;
    for (const Level& level : levels) target[&*level.group] = level.decibels;
    mixer->BlendTo(std::move(target), seconds);
}

}  // namespace reef
