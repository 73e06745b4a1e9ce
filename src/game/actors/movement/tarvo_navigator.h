#pragma once

#include "engine/scene/component.h"
#include "game/actors/core/target_info.h"

namespace reef {

class NavMeshAgent;

/// Takes a creature over the navigation mesh: the agent plans, the animation's root motion moves the body, and this
/// steers it and keeps the two together. Without an agent, as on a turret, it only turns.
class TarvoNavigator : public Component {
public:
    /// Where the creature goes while it has nobody to fight.
    TargetInfo targetInfo;
    float walkSpeed = 3.5f;
    float runSpeed = 7;
    /// The angular speed for each unit of speed.
    float turnSpeed = 3;
    /// Beyond this gap the agent is pulled toward the body, and keeps `worldDeltaModifier` of it.
    float maxAgentDistance = 0.01f;
    float worldDeltaModifier = 0.9f;
    bool useRuntimeNavMeshes = false;
    Ref<NavMeshAgent> navMeshAgent;
    /// The body's speed as measured.
    float agentMoveVelocity = -1;
    Ref<TarvoActor> actor;

    float speed() const;
    void SetSpeed(float speed);
    float angularSpeed() const;
    void SetAngularSpeed(float angularSpeed);

    /// Only one that has a transform.
    void SetTarget(const TargetInfo& target);
    void ResetTarget() { targetInfo = {}; }
    void SetDestination(Vector3 position);
    /// To a point of the mesh near one that is drawn from within `dist` of `origin`.
    void SetRandomAgentDestination(Vector3 origin, float dist);
    void MatchNavMeshStoppingDistanceToInteractDistance();
    bool AgentStopping() const;
    /// Paths are found at once, so none is ever pending.
    bool AgentDone() const { return AgentStopping(); }

    /// One frame's turn toward the next corner of the path.
    void UpdateDirection();
    void TurnTowardsPosition(Vector3 position);
    Vector3 DirectionToTarget(const Transform& target) const;
    float AngleToTarget(const Transform& target) const;
    /// The nearest point of the mesh within that distance; zero when there is none.
    static Vector3 GetNavMeshHeight(Vector3 position, float distance);

    DESCRIBE(TarvoNavigator, FIELDS(targetInfo, walkSpeed, runSpeed, turnSpeed, maxAgentDistance, worldDeltaModifier),
             AT_LEAST(walkSpeed, 0), AT_LEAST(runSpeed, 0), AT_LEAST(turnSpeed, 0), AT_LEAST(maxAgentDistance, 0),
             STATE(agentMoveVelocity), PROPERTIES(speed, angularSpeed),
             OPERATIONS(ResetTarget, SetDestination, SetRandomAgentDestination), BETWEEN(worldDeltaModifier, 0, 1))

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Update() override;

    void FollowRootMotion();
    Routine RandomNavSphere(Vector3 origin, float dist);

    Vector3 lastPosition;
    // These stand in for a missing agent's.
    float speed_ = 0;
    float angularSpeed_ = 0;
};

}  // namespace reef
