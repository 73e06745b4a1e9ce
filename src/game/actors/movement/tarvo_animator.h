#pragma once

#include <string>
#include <vector>

#include "engine/animation/name_hash.h"
#include "engine/scene/component.h"
#include "game/actors/movement/animator_parameter.h"

namespace reef {

class Animator;
class Collider;
class TarvoActor;

/// An actor's animator, with the actions that it plays on each occasion. Without an animator on or below its object
/// it switches itself off, and every call does nothing.
class TarvoAnimator : public Component {
public:
    using Actions = std::vector<AnimatorParameter>;

    /// An animator has no other layer.
    static constexpr int BASELAYERINDEX = 0;
    static constexpr int moveSpeedHash = StringToHash("moveSpeed");

    Actions idleTriggers;
    Actions roamTriggers;
    Actions chaseTriggers;
    float tauntAnimBlendValue = 0.03f;
    Actions tauntTriggers;
    float hitAnimBlendValue = 0.03f;
    Actions hitFrontTriggers;
    float blockAnimBlendValue = 0.02f;
    Actions blockTriggers;
    float stunAnimBlendValue = 0.02f;
    Actions stunTriggers;
    float dieAnimBlendValue = 0.02f;
    Actions deathTriggers;
    Ref<Animator> animator;
    Ref<Collider> characterController;
    Ref<TarvoActor> actor;
    std::string baseLayerName;

    /// Applies every `Always` entry, then one of the `Random` ones.
    void ProcessAnimatorParameterList(const Actions& list, float blendValue);
    /// A state starts `blendValue` of the way through.
    void SetAnimationParameter(const AnimatorParameter& parameter, float blendValue);
    bool IsCurrentStateName(NameHash name) const;
    bool IsCurrentStateTag(NameHash tag) const;

    void SetTrigger(NameHash name);
    void SetBool(NameHash name, bool value);
    bool GetBool(NameHash name) const;
    void SetFloat(NameHash name, float value);
    void SetFloat(NameHash name, float value, float dampTime, float deltaTime);
    float GetFloat(NameHash name) const;
    void SetInteger(NameHash name, int value);
    int GetInteger(NameHash name) const;
    void Reset() { SetTrigger("spawnReset"); }

    DESCRIBE(TarvoAnimator,
             FIELDS(idleTriggers, roamTriggers, chaseTriggers, tauntAnimBlendValue, tauntTriggers, hitAnimBlendValue,
                    hitFrontTriggers, blockAnimBlendValue, blockTriggers, stunAnimBlendValue, stunTriggers,
                    dieAnimBlendValue, deathTriggers),
             OPERATIONS(Reset))

private:
    void Created() override;
};

}  // namespace reef
