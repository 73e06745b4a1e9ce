/*
 * Starts a glow routine when the player-target event names this object's transform, and stops it
 * when the event names another.
 */
#include "game/player/targeting/targetable.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/events/game_events.h"

namespace reef {

REGISTER(Targetable)

void Targetable::Created() {
    renderer = GetComponentInChildren<SkinnedMeshRenderer>();
    if (renderer) material_ = renderer->sharedMaterial;
    GameEvents::eventPlayerTargetChanged.AddListener(this, &Targetable::ActivateTarget);
}

void Targetable::ActivateTarget(Ref<Transform> target) {
    // Stopped first, so that naming the same target twice does not leave two highlights running.
    DeactiveTarget();
    if (target == &transform()) highlight = StartRoutine(ProcessVisuals());
}

Routine Targetable::ProcessVisuals() {
    // At speed 1, a time of 0.95 plus a frame of 0.1 wraps to 0.05.
    for (float time = 0; isActiveTarget_; time = Repeat(time + activeFlashSpeed * Clock::deltaTime(), 1)) {
        Glow(time);
        co_await NextFrame();
    }
    Glow(0);
}

void Targetable::Glow(float time) const {
    if (renderer) renderer->material()->emissionColor = activeGradient.Evaluate(time);
}

}  // namespace reef
