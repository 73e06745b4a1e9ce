/*
 * Keeps one animator's current state, the state it fades from and its parameter values. Advance
 * moves the time on and remembers where the step began; ForEachPassedEvent and the exit times of
 * loops in TakeTransition then test that same step, so Advance comes first. A due transition uses
 * up its triggers and goes through Enter, which starts the step's records afresh. Advance and
 * TakeTransition follow the current state's pointer, so the controller must have a state.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

namespace reef {
namespace {

constexpr float kFastestSpeed = 1000;

}  // namespace

float StateMachine::Playback::clipTime() const {
    // At time 2.25 a clip of 2 s stands at 0.5 s if it loops, and at its end, 2 s, if it does not.
    return static_cast<float>(state->loops ? time - std::floor(time) : std::min(time, 1.0)) * state->duration;
}

StateMachine::StateMachine(AssetRef<AnimatorController> controller) : controller_(std::move(controller)) {
    if (!controller_) return;
    for (const AnimatorController::Parameter& parameter : controller_->parameters) values.push_back(parameter.initial);
    if (!controller_->states.empty()) Enter(controller_->states.front(), 0, 0);
}

float* StateMachine::Parameter(int hash) {
    const int index = controller_ ? controller_->FindParameter(hash) : AnimatorController::kNone;
    return index == AnimatorController::kNone ? nullptr : &values[index];
}

void StateMachine::Enter(const State& state, double time, float fadeSeconds) {
    previous_ = fade_ < 1 ? Playback() : current_;
    current_ = {&state, time};
    before = time;
    hasMoved = false;
    fadeDuration = fadeSeconds;
    fade_ = fadeSeconds > 0 ? 0 : 1;
    ++entries_;
}

Vector3 StateMachine::Advance(float seconds) {
    before = current_.time;
    const Vector3 motion = Advance(current_, seconds);
    // Lets HasPassed include the very start of the step, so that an event at the time of entry is
    // not lost.
    isFirstStep = !hasMoved && current_.time > before;
    hasMoved |= isFirstStep;
    if (fade_ >= 1) return motion;

    // The duration is not 0 here, since Enter starts a fade below 1 only for a positive one.
    fade_ = Clamp01(fade_ + seconds / fadeDuration);
    return Lerp(previous_.state ? Advance(previous_, seconds) : Vector3(0), motion, fade_);
}

Vector3 StateMachine::Advance(Playback& playback, float seconds) const {
    const State& state = *playback.state;
    const float speed = state.speed * (state.speedIndex == AnimatorController::kNone ? 1 : values[state.speedIndex]);
    // Clips do not run backward, and a parameter that is not a number holds them still.
    const float played = speed > 0 ? seconds * std::min(speed, kFastestSpeed) : 0;
    // Asked before the time moves, so the step that crosses the end still gives its whole motion.
    const bool isOver = !state.loops && playback.time >= 1;
    playback.time += played / state.duration;
    return state.clip && !isOver ? state.clip->rootVelocity * played : Vector3(0);
}

void StateMachine::TakeTransition() {
    for (const Transition& transition : controller_->anyState) {
        const bool isThere = &controller_->states[transition.state] == current_.state;
        if ((!isThere || transition.needsTrigger) && IsDue(transition)) return Take(transition);
    }
    for (const Transition& transition : current_.state->transitions) {
        if (IsDue(transition)) return Take(transition);
    }
}

bool StateMachine::IsDue(const Transition& transition) const {
    for (const AnimatorController::Condition& condition : transition.when) {
        if (!condition.Holds(values[condition.index])) return false;
    }
    if (!transition.exitTime) return true;
    // With an exit time of 0.25 and a time of 2.5 this is 2.25, so the point tested below is 0.25
    // + 2.
    const double sinceExit = current_.time - *transition.exitTime;
    if (sinceExit < 0) return false;
    // A loop can be left at that point of each of its passes.
    return !current_.state->loops || HasPassed(*transition.exitTime + std::floor(sinceExit));
}

void StateMachine::Take(const Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.when) {
        if (controller_->parameters[condition.index].isTrigger) values[condition.index] = 0;
    }
    Enter(controller_->states[transition.state], 0, transition.duration);
}

}  // namespace reef
