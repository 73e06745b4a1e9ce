// How a creature thinks, a few times a second, and moves, in every frame.

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/actors/movement/tarvo_navigator.h"

namespace reef {
namespace {

constexpr NameHash kSpawnState = "Spawn";
constexpr NameHash kLocomotionTag = "Locomotion";
constexpr NameHash kInteractTag = "Interact";
constexpr NameHash kSpeedParameter = "Speed";
constexpr float kGaitBlend = 0.335f;
constexpr float kStandingSpeed = 0.1f;

}  // namespace

void TarvoActor::StartThinking() {
    // Stops the old loop first, so that a creature never has two at once.
    decisionLoop.Stop();
    decisionLoop = StartRoutine(Tick());
}

Routine TarvoActor::Tick() {
    // Stays set when the loop below is never entered. Update() would otherwise start a new routine
    // in each frame for a creature that lacks a part.
    isTicking = true;
    // Parts are found once, so a creature that lacks one never has a thought; most fish do, and cost nothing here.
    while (combatant && animator && navigator) {
        if (isDead()) {
            isTicking = false;
            break;
        }
        // A new pause is drawn for each round, by default between 0.2 and 0.335 seconds, so
        // creatures that start together drift apart.
        co_await Seconds(reactionTime.Draw());
        // Tested after the pause, because the creature may have died or been left behind
        // meanwhile. Out of range the loop keeps running and merely skips the thought.
        if (isActive() && !isDead()) Guarded(*this, [this] { Think(); });
    }
}

void TarvoActor::Think() {
    ChooseTarget();
    if (!HaveActiveTarget()) return;

    if (readinessState == ReadinessStates::Aggro) {
        combatant->PersueAndAttack();
    } else if (readinessState == ReadinessStates::Alert) {
        const Vector3 goal = activeTargetInfo.transform->position();
        // The path is asked for again only when the goal has moved; a target that stands still
        // costs one comparison.
        if (navigator->navMeshAgent && navigator->navMeshAgent->destination() != goal) navigator->SetDestination(goal);
    }
}

void TarvoActor::ChooseTarget() {
    combatant->LookForTarget();
    // What the combatant has found goes first, and its allies are told at each such thought.
    // Otherwise the navigator's own target serves, and with neither the target is emptied.
    if (combatant->HasTarget()) {
        activeTargetInfo = combatant->targetInfo;
        combatant->StartRoutine(combatant->AlertNearbyAlliesToTarget(activeTargetInfo));
    } else {
        activeTargetInfo = navigator->targetInfo.transform ? navigator->targetInfo : TargetInfo();
    }
}

void TarvoActor::Update() {
    if (isPlayerCharacter || isDead()) return;
    if (!isTicking) StartThinking();

    MeasureDistances();
    for (const Ref<SkinnedMeshRenderer> renderer : skinnedMeshRenderers) {
        // Switches a renderer only when its state differs. Drawing has its own distance, so a
        // creature may be seen while it does not think, or the reverse.
        if (renderer && renderer->enabled() != shouldRender()) renderer->SetEnabled(shouldRender());
    }
    // A negative distance, left when there was no main camera to replace it, means that the
    // creature is always awake.
    const bool isAwake = isActive() || maxActiveDistance < 0;
    if (isAwake) {
        actionState = CurrentAction();
        Move();
    }
    // Nobody steers it now, and root motion would carry it straight on for ever.
    if (animator && !(isAwake && HaveActiveTarget())) animator->SetFloat(kSpeedParameter, 0);
}

void TarvoActor::MeasureDistances() {
    const Vector3 position = transform().position();
    // Without a player the distance keeps its last value, at first 0, which counts as near.
    if (localPlayer) distanceToLocalPlayer = Distance(position, localPlayer->position());
    // The largest float keeps a creature without a target out of any reach that is compared with
    // it.
    distanceToActiveTarget = HaveActiveTarget() ? Distance(position, activeTargetInfo.transform->position())
                                                : std::numeric_limits<float>::max();
}

TarvoActor::ActionStates TarvoActor::CurrentAction() const {
    // Also the answer when there is no animator. Move() returns on it, and so may use `animator`
    // further down without a test.
    if (!animator || !animator->animator || animator->IsCurrentStateName(kSpawnState)) return ActionStates::Spawning;
    if (!HaveActiveTarget()) return ActionStates::Idle;
    // Reach goes before the animator's state: at the default of 1.5, a target 1.2 away means
    // interacting even in the middle of a swim.
    if (distanceToActiveTarget < interactDistance) return ActionStates::Interacting;
    return animator->IsCurrentStateTag(kLocomotionTag) ? ActionStates::Roaming : ActionStates::Idle;
}

void TarvoActor::Move() {
    if (actionState == ActionStates::Spawning || actionState == ActionStates::Idle) return;
    // A dead target is let go only once the creature has reached it.
    if (actionState == ActionStates::Interacting && activeTargetInfo.actor && activeTargetInfo.actor->isDead()) {
        activeTargetInfo = {};
        return;
    }

    // Stays 0 while interacting, so the creature halts at its target, and its turning speed, a
    // multiple of this, becomes 0 too.
    float speed = 0;
    if (navigator) {
        if (actionState == ActionStates::Roaming) {
            navigator->MatchNavMeshStoppingDistanceToInteractDistance();
            speed = RoamingSpeed();
            // Has to come before SetSpeed() below: the navigator still holds the old speed, and
            // the gait's triggers are fired only on a change.
            if (navigator->speed() != speed) PlayGait(speed);
        }
        navigator->UpdateDirection();
        navigator->SetSpeed(speed);
        navigator->SetAngularSpeed(speed * navigator->turnSpeed);
    }
    animator->SetFloat(kSpeedParameter, speed);
}

// Walks when alert and runs when aggressive, but stands during an interaction clip and in any
// other state.
float TarvoActor::RoamingSpeed() const {
    if (readinessState == ReadinessStates::Alert) return navigator->walkSpeed;
    const bool isChasing = readinessState == ReadinessStates::Aggro && !animator->IsCurrentStateTag(kInteractTag);
    return isChasing ? navigator->runSpeed : 0;
}

void TarvoActor::PlayGait(float speed) {
    const auto play = [this](const TarvoAnimator::Actions& gait) {
        animator->ProcessAnimatorParameterList(gait, kGaitBlend);
    };
    if (speed < kStandingSpeed && !animator->idleTriggers.empty()) {
        play(animator->idleTriggers);
    } else if (speed > kStandingSpeed && speed < navigator->walkSpeed && !animator->roamTriggers.empty()) {
        play(animator->roamTriggers);
    } else if (speed >= navigator->runSpeed) {
        play(animator->chaseTriggers);
    }
}

}  // namespace reef
