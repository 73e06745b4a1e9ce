#pragma once

#include <string>
#include <vector>

#include "engine/animation/look_at_rig.h"
#include "engine/animation/name_hash.h"
#include "engine/animation/property_binding.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace reef {

/// Plays a controller on its object and those below it, between `Update()` and `LateUpdate()`. Disabling it holds
/// it where it is; deactivating its object starts it afresh. See docs/animation.md.
///
/// Names that the controller does not have are ignored, so that one script can drive many kinds of creature.
class Animator : public Component {
public:
    /// May be changed at any time; what the old one keyed goes back to rest.
    AssetRef<AnimatorController> controller;
    float speed = 1;
    bool useUnscaledTime = false;
    /// Moves the object by the clips' root motion, unless `rootMotionPass` has a listener to do that.
    bool applyRootMotion = false;
    LookAtRig lookAt;

    /// Raised in every frame after the pose is set. Its listener reads `rootPosition()` and moves the body.
    Event<> rootMotionPass;
    /// Raised in every frame after that. Its listener sets the two values below, which then turn `lookAt`.
    Event<> lookAtPass;
    Vector3 lookAtPosition;
    LookAtWeights lookAtWeights;

    /// A trigger stays set until a transition uses it.
    void SetTrigger(NameHash name) { SetFloat(name, 1); }
    void SetBool(NameHash name, bool value) { SetFloat(name, value); }
    void SetInteger(NameHash name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(NameHash name, float value);
    /// Approaches `value`, covering about two thirds of the way in `dampTime`.
    void SetFloat(NameHash name, float value, float dampTime, float deltaTime);
    bool GetBool(NameHash name) { return GetFloat(name) != 0; }
    int GetInteger(NameHash name) { return ToInt(GetFloat(name)); }
    float GetFloat(NameHash name);

    void Play(NameHash state, float normalizedTime = 0) { Enter(state, normalizedTime, 0); }
    void CrossFade(NameHash state, float seconds) { Enter(state, 0, seconds); }

    // From the start of a cross-fade, the current state is the one that it leads to.
    bool IsInState(NameHash name);
    bool IsInStateTagged(NameHash tag);
    bool IsInTransition() { return machine().fade() < 1; }
    std::string stateName();
    /// Lengths of the current clip played so far.
    float normalizedTime() { return static_cast<float>(machine().current().time); }
    /// An animator has the one layer.
    std::string layerName() const { return controller ? controller->layerName : ""; }

    /// This frame's root motion in the world, and where it leads.
    Vector3 deltaPosition() const { return transform().TransformDirection(localMotion); }
    Vector3 rootPosition() const { return transform().position() + deltaPosition(); }

    /// For listeners written in data.
    void Trigger(const std::string& name) { SetTrigger(name); }

    DESCRIBE(Animator, FIELDS(controller, speed, useUnscaledTime, applyRootMotion, lookAt),
             PROPERTIES(stateName, normalizedTime), OPERATIONS(Trigger))

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class AnimationSystem;

    struct Channel {
        PropertyBinding binding;
        /// Where a cross-fade that cuts another short starts from.
        Vector4 held;
    };

    /// Follows a change of `controller`.
    StateMachine& machine() {
        if (machine_.controller() != controller) machine_ = StateMachine(controller);
        return machine_;
    }
    void Enter(NameHash state, float normalizedTime, float fadeSeconds);
    void Animate();
    void BindChannels();
    void RaiseEvents();
    void Pose();
    Vector4 Sample(const StateMachine::Playback& playback, float clipTime, std::size_t channel) const;
    void MoveRoot();

    StateMachine machine_;
    AssetRef<AnimatorController> boundController;
    std::vector<Channel> channels;
    unsigned posedEntry = 0;
    Vector3 localMotion;
    bool isScheduled = false;
};

/// Plays one clip from its start each time that it is enabled.
class Animation : public Animator {
public:
    AssetRef<AnimationClip> clip;

    /// Until a clip that does not loop has reached its end.
    bool isPlaying();

    DESCRIBE(Animation, FIELDS(clip), PROPERTIES(isPlaying))

private:
    void Enabled() override;
};

}  // namespace reef
