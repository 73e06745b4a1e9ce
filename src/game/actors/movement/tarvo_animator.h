#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    static constexpr int BASELAYERINDEX = 0;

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

    /// Applies every `Always` entry, then one of the `Random` ones.
    void ProcessAnimatorParameterList(const Actions& list, float blendValue);
    /// A state starts `blendValue` of the way through.
    void SetAnimationParameter(const AnimatorParameter& parameter, float blendValue, int layer = BASELAYERINDEX);
    bool IsCurrentStateName(std::string_view name, int layer = BASELAYERINDEX) const;
    bool IsCurrentStateTag(std::string_view tag, int layer = BASELAYERINDEX) const;

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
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
