/*
 * Turns a controller written in names into one that playback can read by index. `Loaded` lists the
 * parameters and channels and hashes the state names before it resolves states and transitions,
 * which look all of these up. A name in the data that leads nowhere throws there, so it does not
 * surface during play. Conditions are parsed from short texts and tested against a parameter's
 * current value.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/name_hash.h"
#include "engine/base/format.h"

namespace reef {

REGISTER(AnimatorController, AnimatorController::Condition, AnimatorController::Transition, AnimatorController::State)

namespace {

using Test = AnimatorController::Condition::Test;

constexpr std::string_view kNot = "not ";
constexpr std::pair<std::string_view, Test> kComparisons[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};

// A linear search that gives the first match, or `kNone`.
template <class List, class Wanted, class Projection = std::identity>
int IndexOf(const List& list, const Wanted& wanted, Projection projection = {}) {
    const auto found = std::ranges::find(list, wanted, projection);
    return found == list.end() ? AnimatorController::kNone : static_cast<int>(found - list.begin());
}

}  // namespace

// "speed > 0.5" becomes speed, Greater, 0.5. Without a sign, "grounded" holds when the parameter
// differs from the default value, and "not grounded" when it equals it. A sign without a number
// after it gives no condition.
std::optional<AnimatorController::Condition> AnimatorController::Condition::Parse(std::string_view text) {
    for (const auto& [sign, test] : kComparisons) {
        const std::size_t at = text.find(sign);
        if (at == std::string_view::npos) continue;
        const std::optional<float> value = ParseFloat(text.substr(at + sign.size()));
        if (!value) return std::nullopt;
        return Condition{std::string(Trim(text.substr(0, at))), test, *value};
    }
    if (text.starts_with(kNot)) return Condition{std::string(text.substr(kNot.size())), Test::Equal};
    return Condition{std::string(text), Test::NotEqual};
}

// Compares floats exactly. Bools, triggers and integers are kept as floats too, and whole numbers
// up to 16777216 are exact.
bool AnimatorController::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::Greater: return actual > value;
        case Test::Less: return actual < value;
        default: return actual != value;
    }
}

void AnimatorController::Loaded() {
    ListParameters();
    ListChannels();
    // A loop of its own, because a transition may lead to a state further down the list, whose
    // hash must be there before anything is resolved.
    for (State& state : states) state.nameHash = StringToHash(state.name);
    for (State& state : states) Resolve(state);
    for (Transition& transition : anyState) Resolve(transition);
}

int AnimatorController::FindParameter(int hash) const { return IndexOf(parameters, hash, &Parameter::hash); }

int AnimatorController::FindState(int hash) const { return IndexOf(states, hash, &State::nameHash); }

void AnimatorController::ListParameters() {
    parameters.clear();
    const auto add = [this](const std::string& parameter, float initial, bool isTrigger) {
        const int hash = StringToHash(parameter);
        // Lookup goes by hash alone, so a float and a bool cannot share a name; two different
        // names with the same hash are refused as well.
        if (FindParameter(hash) != kNone) throw std::invalid_argument("there are two parameters '" + parameter + "'");
        parameters.push_back({hash, initial, isTrigger});
    };
    for (const auto& [parameter, initial] : floats) add(parameter, initial, false);
    for (const auto& [parameter, initial] : integers) add(parameter, static_cast<float>(initial), false);
    for (const auto& [parameter, initial] : bools) add(parameter, initial, false);
    for (const std::string& trigger : triggers) add(trigger, 0, true);
}

// Collects each property that any state's clip keys, once. If one clip keys A and B and another B
// and C, the channels are A, B and C.
void AnimatorController::ListChannels() {
    channels.clear();
    for (const State& state : states) {
        if (!state.clip) continue;
        for (const AnimationClip::Track& track : state.clip->tracks) {
            const Channel channel{track.path, track.property};
            if (IndexOf(channels, channel) == kNone) channels.push_back(channel);
        }
    }
}

void AnimatorController::Resolve(State& state) const {
    state.tagHash = StringToHash(state.tag);
    state.speedIndex = state.speedParameter.empty() ? kNone : ParameterNamed(state.speedParameter);
    // A state without a clip lasts one second.
    state.duration = state.clip ? state.clip->duration() : 1;
    state.loops = state.clip && state.clip->loop;
    for (Transition& transition : state.transitions) Resolve(transition);

    // One entry for each channel of the controller. Those that this clip does not key keep a null
    // track, which the animator reads as the rest value.
    state.sources.assign(channels.size(), {});
    if (!state.clip) return;
    for (const AnimationClip::Track& track : state.clip->tracks) {
        const int parameter = track.drivenBy.empty() ? kNone : ParameterNamed(track.drivenBy);
        // The index is never `kNone`, since `ListChannels` went through these same tracks. The
        // entry points into the clip's own list, which must not change while the controller is in
        // use. If a clip keys a property twice, the later track wins.
        state.sources[IndexOf(channels, Channel{track.path, track.property})] = {&track, parameter};
    }
}

void AnimatorController::Resolve(Transition& transition) const {
    transition.state = FindState(StringToHash(transition.to));
    if (transition.state == kNone) throw std::invalid_argument("there is no state '" + transition.to + "'");
    // With neither a condition nor an exit time, nothing would hold the transition back, so it
    // waits for the clip to play through once.
    if (transition.when.empty() && !transition.exitTime) transition.exitTime = 1;
    // Reset because the loop only ever adds to it. One trigger among the conditions is enough to
    // set it.
    transition.needsTrigger = false;
    for (Condition& condition : transition.when) {
        condition.index = ParameterNamed(condition.parameter);
        transition.needsTrigger |= parameters[condition.index].isTrigger;
    }
}

// For names that the data must get right; `FindParameter` returns `kNone` instead of throwing.
int AnimatorController::ParameterNamed(const std::string& parameter) const {
    const int index = FindParameter(StringToHash(parameter));
    if (index == kNone) throw std::invalid_argument("there is no parameter '" + parameter + "'");
    return index;
}

}  // namespace reef
