#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace reef {

/// The states of an animator and the ways between them. See docs/animation.md.
///
/// `Loaded` turns every name into an index, in the members that data does not set.
class AnimatorController : public Asset {
public:
    static constexpr int kNone = -1;

    /// In data: "bite", "Open", "not Open", "speed > 0.5", and likewise with <, == and !=.
    struct Condition {
        enum class Test { NotEqual, Equal, Greater, Less };

        std::string parameter;
        Test test = Test::NotEqual;
        float value = 0;
        int index = kNone;

        static std::optional<Condition> Parse(std::string_view text);
        bool Holds(float actual) const;

        DESCRIBE(Condition, FIELDS(parameter, test, value))
    };

    struct Transition {
        std::string to;
        /// All must hold. The triggers among them are used up.
        std::vector<Condition> when;
        /// Not before this fraction of the clip. Without it and without conditions: at the end of the clip.
        std::optional<float> exitTime;
        /// Seconds of cross-fade.
        float duration = 0;
        int state = kNone;
        bool needsTrigger = false;

        DESCRIBE(Transition, FIELDS(to, when, exitTime, duration), AT_LEAST(exitTime, 0), AT_LEAST(duration, 0))
    };

    struct State {
        /// What gives a channel its value here. Without a track, the channel is at rest.
        struct Source {
            const AnimationClip::Track* track = nullptr;
            int parameter = kNone;
        };

        std::string name;
        std::string tag;
        /// Without one, the state keys nothing and counts as 1 s long.
        AssetRef<AnimationClip> clip;
        float speed = 1;
        /// A parameter that multiplies `speed`.
        std::string speedParameter;
        std::vector<Transition> transitions;
        int nameHash = 0;
        int tagHash = 0;
        int speedIndex = kNone;
        float duration = 1;
        bool loops = false;
        /// One for each channel.
        std::vector<Source> sources;

        DESCRIBE(State, FIELDS(name, tag, clip, speed, speedParameter, transitions))
    };

    struct Parameter {
        int hash = 0;
        float initial = 0;
        bool isTrigger = false;
    };

    /// A property that at least one clip keys.
    struct Channel {
        std::string path;
        std::string property;

        bool operator==(const Channel&) const = default;
    };

    // The parameters, with their first values.
    std::map<std::string, float> floats;
    std::map<std::string, int> integers;
    std::map<std::string, bool> bools;
    std::vector<std::string> triggers;
    /// The first is where an animator starts.
    std::vector<State> states;
    /// Tried before those of the current state. Only a trigger restarts the state that is already playing.
    std::vector<Transition> anyState;
    std::string layerName = "Base Layer";

    std::vector<Parameter> parameters;
    std::vector<Channel> channels;

    void Loaded() override;
    /// `kNone` for an unknown one.
    int FindParameter(int hash) const;
    int FindState(int hash) const;

    DESCRIBE(AnimatorController, FIELDS(floats, integers, bools, triggers, states, anyState, layerName))

private:
    void ListParameters();
    void ListChannels();
    void Resolve(State& state) const;
    void Resolve(Transition& transition) const;
    int ParameterNamed(const std::string& parameter) const;
};

}  // namespace reef
