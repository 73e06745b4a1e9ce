/*
 * Puts a guarded front before the animator and turns lists of configured actions into calls on it.
 * A list goes through ProcessAnimatorParameterList, which hands its entries to
 * SetAnimationParameter, and that picks the animator call by the entry's type. The setters and
 * getters can also be called directly.
 */
#include "game/actors/movement/tarvo_animator.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(TarvoAnimator, AnimatorParameter)

void TarvoAnimator::Created() {
    animator = GetComponentInChildren<Animator>();
    // Leaves before the actor and layer name are filled in, so both stay unset here. Switching off
    // does not stop others from calling the methods, hence the null checks below.
    if (!animator) return SetEnabled(false);
    actor = GetComponent<TarvoActor>();
    baseLayerName = animator->layerName();
}

void TarvoAnimator::ProcessAnimatorParameterList(const Actions& list, float blendValue) {
    // Pointers into the caller's list, used before this method returns. With two `Always` and
    // three `Random` entries, three actions are applied: both fixed ones, then one of the three,
    // even if the `Random` ones are listed first.
    std::vector<const AnimatorParameter*> alternatives;
    for (const AnimatorParameter& action : list) {
        if (action.triggerOdds == AnimatorParameter::TriggerOdds::Always) {
            SetAnimationParameter(action, blendValue);
        } else {
            alternatives.push_back(&action);
        }
    }
    if (!alternatives.empty()) SetAnimationParameter(*Random::Pick(alternatives), blendValue);
}

void TarvoAnimator::SetAnimationParameter(const AnimatorParameter& parameter, float blendValue) {
    using enum AnimatorParameter::ParameterTypes;
    if (!animator) return;
    const NameHash name = parameter.parameterName;
    switch (parameter.parameterType) {
        // `blendValue` matters to this case alone; the parameter types ignore it.
        case State: return animator->Play(name, blendValue);
        case Trigger: return SetTrigger(name);
        // Text that cannot be parsed as a bool sets the parameter to false.
        case Bool: return SetBool(name, ParseBool(parameter.stringValue).value_or(false));
        case Float: return SetFloat(name, parameter.floatValue);
        // Drawn anew on each call, so one entry can give a different value each time.
        case FloatRange: return SetFloat(name, parameter.floatRange.Draw());
        case Int: return SetInteger(name, parameter.intValue);
        case IntRange: return SetInteger(name, parameter.intRange.Draw());
    }
}

bool TarvoAnimator::IsCurrentStateName(NameHash name) const { return animator && animator->IsInState(name); }

bool TarvoAnimator::IsCurrentStateTag(NameHash tag) const { return animator && animator->IsInStateTagged(tag); }

void TarvoAnimator::SetTrigger(NameHash name) {
    if (animator) animator->SetTrigger(name);
}

void TarvoAnimator::SetBool(NameHash name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void TarvoAnimator::SetFloat(NameHash name, float value) {
    if (animator) animator->SetFloat(name, value);
}

void TarvoAnimator::SetFloat(NameHash name, float value, float dampTime, float deltaTime) {
    if (animator) animator->SetFloat(name, value, dampTime, deltaTime);
}

void TarvoAnimator::SetInteger(NameHash name, int value) {
    if (animator) animator->SetInteger(name, value);
}

bool TarvoAnimator::GetBool(NameHash name) const { return animator && animator->GetBool(name); }

// A missing animator reads as 0, which a caller cannot tell from a parameter that really is 0.
float TarvoAnimator::GetFloat(NameHash name) const { return animator ? animator->GetFloat(name) : 0; }

int TarvoAnimator::GetInteger(NameHash name) const { return animator ? animator->GetInteger(name) : 0; }

}  // namespace reef
