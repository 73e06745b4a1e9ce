/*
 * Poses objects from their state machines once a frame. `Enabled` puts an animator on the system's
 * list, and `Run` calls `Animate`, which advances the machine, raises events, takes a transition,
 * writes the channels, moves the root and turns the look-at, in that order. A channel has the same
 * index in `channels` as in every state's `sources`, so the bindings must be rebuilt whenever the
 * controller changes.
 */
#include "engine/animation/animator.h"

namespace reef {

REGISTER(Animator, Animation)

/// Runs the enabled animators once a frame.
class AnimationSystem {
public:
    AnimationSystem() {
        OnPhase(Phase::Animation, [this] { Run(); });
    }

    // `isScheduled` is true while the animator is in the list, so enabling it twice does not make
    // it run twice a frame.
    void Add(Animator& animator) {
        if (!std::exchange(animator.isScheduled, true)) animators.emplace_back(animator);
    }

private:
    void Run() {
        // One that an event enables joins the end of the list, and is posed before it is first drawn.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Fetched by index at each step, since `Animate` can enable another animator and so
            // make the vector reallocate.
            Animator* animator = animators[i].Get();
            if (animator && animator->isActiveAndEnabled()) Guarded(*animator, [animator] { animator->Animate(); });
        }
        // Clears the flag of a live animator that is dropped; without that, `Add` would ignore it
        // when it is enabled again.
        std::erase_if(animators, [](Ref<Animator> animator) {
            if (animator) animator->isScheduled = animator->isActiveAndEnabled();
            return !animator || !animator->isScheduled;
        });
    }

    std::vector<Ref<Animator>> animators;
};

void Animator::SetFloat(NameHash name, float value) {
    if (float* parameter = machine().Parameter(name.value)) *parameter = value;
}

void Animator::SetFloat(NameHash name, float value, float dampTime, float deltaTime) {
    // Exponential, so that the approach does not depend on the frame rate. From 0 towards 10, with
    // `dampTime` and `deltaTime` both 0.1, the step is 1 - 1/e, about 0.63, which gives 6.3. A
    // `dampTime` of 0 sets the value at once and avoids the division.
    SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(NameHash name) {
    const float* parameter = machine().Parameter(name.value);
    return parameter ? *parameter : 0;
}

bool Animator::IsInState(NameHash name) {
    const StateMachine::State* state = machine().current().state;
    return state && state->nameHash == name.value;
}

bool Animator::IsInStateTagged(NameHash tag) {
    const StateMachine::State* state = machine().current().state;
    return state && state->tagHash == tag.value;
}

std::string Animator::stateName() {
    const StateMachine::State* state = machine().current().state;
    return state ? state->name : "";
}

void Animator::Enabled() {
    for (Channel& channel : channels) channel.binding.Invalidate();
    Service<AnimationSystem>().Add(*this);
}

void Animator::Disabled() {
    if (!gameObject().activeInHierarchy()) machine_ = {};
}

void Animator::Enter(NameHash state, float normalizedTime, float fadeSeconds) {
    const int index = controller ? controller->FindState(state.value) : AnimatorController::kNone;
    if (index != AnimatorController::kNone) machine().Enter(controller->states[index], normalizedTime, fadeSeconds);
}

void Animator::Animate() {
    lookAt.Release();
    // Comes before the early return, so that properties keyed by the old controller go back to
    // rest even if the new one is null.
    if (boundController != controller) BindChannels();
    // This call brings `machine_` in line with `controller`; the steps below then use `machine_`
    // directly.
    if (!machine().current().state) return;

    localMotion = machine_.Advance((useUnscaledTime ? Clock::realDeltaTime() : Clock::deltaTime()) * speed);
    RaiseEvents();
    // An event may have disabled the animator, or changed the controller and had `machine()`
    // replace the machine, whose states would not match the bound channels.
    if (!isActiveAndEnabled() || machine_.controller() != boundController) return;
    machine_.TakeTransition();
    Pose();
    MoveRoot();
    lookAtPass.Invoke();
    lookAt.Turn(lookAtPosition, lookAtWeights);
}

void Animator::BindChannels() {
    // Must come before `clear()`, which discards the bindings and the rest values they hold.
    for (Channel& channel : channels) channel.binding.Write(channel.binding.rest());
    channels.clear();
    boundController = controller;
    if (!boundController) return;
    for (const auto& [path, property] : boundController->channels) {
        // Added before binding is tried, so that a property that cannot be bound still takes its
        // place and later channels keep their indices.
        Channel& channel = channels.emplace_back();
        try {
            channel.binding = PropertyBinding(transform(), path, property);
        } catch (const std::exception& failure) {
            Log::Error("{} cannot animate '{}' of '{}': {}", label(), property, path, failure.what());
        }
    }
}

void Animator::RaiseEvents() {
    machine_.ForEachPassedEvent([this](const AnimationClip::Call& event) {
        // Checked for each event, since an earlier one in the same frame may have disabled the
        // animator.
        if (isActiveAndEnabled() && !SendMessage(event.operation)) {
            Log::Warning("{}: nothing receives the animation event {}", label(), event.operation);
        }
    });
}

void Animator::Pose() {
    // Copies, since a setter may run hooks that change the state.
    const StateMachine::Playback current = machine_.current();
    const StateMachine::Playback previous = machine_.previous();
    const float fade = machine_.fade();
    const float currentTime = current.clipTime();
    const bool isNewState = std::exchange(posedEntry, machine_.entries()) != machine_.entries();

    // Writing a channel can run a setter that replaces the machine; the remaining channels are
    // then left for the next frame.
    for (std::size_t i = 0; i < channels.size() && machine_.controller() == boundController; ++i) {
        Channel& channel = channels[i];
        Vector4 value = Sample(current, currentTime, i);
        if (fade < 1) {
            // Taken only in the first pose after a state is entered, before this frame's write, so
            // it is the value that the last frame left. Taken again later, the starting point
            // would creep towards the target.
            if (isNewState) channel.held = channel.binding.value();
            const Vector4 from = previous.state ? Sample(previous, previous.clipTime(), i) : channel.held;
            value = channel.binding.Blend(from, value, fade);
        }
        channel.binding.Write(value);
    }
}

Vector4 Animator::Sample(const StateMachine::Playback& playback, float clipTime, std::size_t channel) const {
    const auto [track, parameter] = playback.state->sources[channel];
    // A property that only other states key goes back to rest in this one.
    if (!track) return channels[channel].binding.rest();
    // For a driven track the parameter stands in for the time: at 0.3 it samples the keys as if
    // 0.3 seconds had passed.
    return track->Evaluate(parameter == AnimatorController::kNone ? clipTime : machine_.ParameterAt(parameter));
}

void Animator::MoveRoot() {
    // A listener takes over the motion entirely, whatever `applyRootMotion` says.
    if (rootMotionPass.listenerCount() > 0) {
        rootMotionPass.Invoke();
    } else if (applyRootMotion && localMotion != Vector3(0)) {
        transform().SetPosition(rootPosition());
    }
}

bool Animation::isPlaying() { return clip && isActiveAndEnabled() && (clip->loop || normalizedTime() < 1); }

void Animation::Enabled() {
    // A new controller each time makes `machine()` start a new machine, and so the clip from its
    // beginning. It is built in code, so `Loaded` is called by hand to fill in the channels,
    // hashes and duration that playback reads.
    controller = MakeAsset<AnimatorController>();
    controller->states.push_back({.clip = clip});
    controller->Loaded();
    Animator::Enabled();
}

}  // namespace reef
