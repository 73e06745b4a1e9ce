#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;

/// Turns an actor's head toward a point, on the level, through the look-at pass of its object's animator.
class TarvoActorLookAt : public Component {
public:
    /// Without one the component switches itself off.
    Ref<Transform> head;
    Vector3 lookAtTargetPosition;
    /// Seconds for the look to fade out, and in.
    float lookAtCoolTime = 0.2f;
    float lookAtHeatTime = 0.2f;
    bool looking = true;
    /// Where it looks now.
    Vector3 lookAtPosition;
    float lookAtWeight = 0;

    DESCRIBE(TarvoActorLookAt, FIELDS(head, lookAtTargetPosition, lookAtCoolTime, lookAtHeatTime, looking),
             AT_LEAST(lookAtCoolTime, 0), AT_LEAST(lookAtHeatTime, 0), STATE(lookAtPosition, lookAtWeight))

private:
    void Started() override;

    void Look();
    void TurnTowardTarget();
    void FadeWeight();

    Ref<Animator> animator;
};

}  // namespace reef
