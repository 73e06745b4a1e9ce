#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace reef {

/// Where one animator stands in its controller, and its parameters. It knows nothing of objects.
class StateMachine {
public:
    using State = AnimatorController::State;

    /// A state and how far it has played.
    struct Playback {
        const State* state = nullptr;
        /// In lengths of the clip; it runs on past 1.
        double time = 0;

        /// Seconds into the clip.
        float clipTime() const;
    };

    StateMachine() = default;
    explicit StateMachine(AssetRef<AnimatorController> controller);

    const AssetRef<AnimatorController>& controller() const { return controller_; }
    /// Has no state when the controller has none.
    const Playback& current() const { return current_; }
    /// The state being faded out. Has none when the fade began in the middle of another.
    const Playback& previous() const { return previous_; }
    /// The weight of the current state: 1 outside a cross-fade.
    float fade() const { return fade_; }
    /// Changes each time that a state is entered.
    unsigned entries() const { return entries_; }

    /// Null for an unknown one.
    float* Parameter(int hash);
    float ParameterAt(int index) const { return values[index]; }

    void Enter(const State& state, double time, float fadeSeconds);
    /// Moves the time on, and gives the local displacement by root motion.
    Vector3 Advance(float seconds);
    /// Calls `action` with each event that the last `Advance` passed, until it leads to another state.
    template <class Action>
    void ForEachPassedEvent(Action action);
    /// Takes at most one.
    void TakeTransition();

private:
    using Transition = AnimatorController::Transition;

    Vector3 Advance(Playback& playback, float seconds) const;
    bool IsDue(const Transition& transition) const;
    bool HasPassed(double time) const {
        return time <= current_.time && (time > before || (isFirstStep && time == before));
    }
    void Take(const Transition& transition);

    AssetRef<AnimatorController> controller_;
    std::vector<float> values;
    Playback current_;
    Playback previous_;
    /// The current state's time before the last `Advance`.
    double before = 0;
    bool hasMoved = false;
    bool isFirstStep = false;
    float fade_ = 1;
    float fadeDuration = 0;
    unsigned entries_ = 0;
};

template <class Action>
void StateMachine::ForEachPassedEvent(Action action) {
    const State& state = *current_.state;
    if (!state.clip || state.clip->events.empty()) return;
    const unsigned entry = entries_;
    const double lastLoop = state.loops ? std::floor(current_.time) : 0;
    // However fast a clip runs, the events of its last few loops are enough.
    constexpr double kMostLoops = 8;
    for (double loop = state.loops ? std::max(std::floor(before), lastLoop - kMostLoops) : 0; loop <= lastLoop;
         ++loop) {
        for (const AnimationClip::Call& event : state.clip->events) {
            if (entries_ == entry && HasPassed(loop + event.time / state.duration)) action(event);
        }
    }
}

}  // namespace reef
