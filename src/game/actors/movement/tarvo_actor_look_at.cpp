/*
 * Keeps a look point that swings around the head at a limited rate, and hands it to the animator
 * with a weight that fades in and out. The work is done in the animator's look-at pass, which
 * Started subscribes to. Each pass turns first, then fades, then writes the results.
 */
#include "game/actors/movement/tarvo_actor_look_at.h"

#include "engine/animation/animator.h"

namespace reef {

REGISTER(TarvoActorLookAt)

void TarvoActorLookAt::Started() {
    animator = GetComponent<Animator>();
    if (!head || !animator) return SetEnabled(false);
    lookAtTargetPosition = lookAtPosition = head->position() + transform().forward();
    animator->lookAtPass.AddListener(this, &TarvoActorLookAt::Look);
}

void TarvoActorLookAt::Look() {
    if (!enabled() || !head) return;
    TurnTowardTarget();
    FadeWeight();
    animator->lookAtWeights = {.overall = lookAtWeight, .body = 0.2f, .head = 0.5f, .eyes = 0.7f, .clamp = 0.5f};
    animator->lookAtPosition = lookAtPosition;
}

void TarvoActorLookAt::TurnTowardTarget() {
    // About 360 degrees a second: a frame of 0.02 s allows 7.2 degrees, so a gap of 36 degrees
    // closes by a fifth. A gap within the allowance snaps shut, which also keeps a zero angle out
    // of the division.
    constexpr float kDegreesPerSecond = 6.28f * kRadiansToDegrees;
    const Vector3 eye = head->position();
    lookAtTargetPosition.y = eye.y;

    const Vector3 now = lookAtPosition - eye;
    const Vector3 wanted = lookAtTargetPosition - eye;
    const float angle = Angle(now, wanted);
    const float mostTurn = kDegreesPerSecond * Clock::deltaTime();
    lookAtPosition = eye + (angle <= mostTurn ? wanted : Slerp(now, wanted, mostTurn / angle));
}

void TarvoActorLookAt::FadeWeight() {
    const float goal = looking ? 1 : 0;
    const float fadeTime = looking ? lookAtHeatTime : lookAtCoolTime;
    lookAtWeight = fadeTime > 0 ? MoveTowards(lookAtWeight, goal, Clock::deltaTime() / fadeTime) : goal;
}

}  // namespace reef
