/*
 * Reconciles two movers of one body: the navigation agent, which plans a path, and the animator,
 * whose root motion makes the steps. Started stops the agent from writing the transform and
 * subscribes FollowRootMotion to the root motion pass. Update measures the speed that results and
 * feeds it back to the animator. Destinations go to the agent, while turning is done here on the
 * transform.
 */
#include "game/actors/movement/tarvo_navigator.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/movement/tarvo_animator.h"

namespace reef {

REGISTER(TarvoNavigator)

void TarvoNavigator::Created() {
    actor = GetComponent<TarvoActor>();
    navMeshAgent = GetComponent<NavMeshAgent>();
    // The actor switches it on once it has settled.
    if (navMeshAgent && actor) navMeshAgent->SetEnabled(false);
}

// Starts the measurement afresh, so that a move made while the component was off does not show up
// as a burst of speed.
void TarvoNavigator::Enabled() { lastPosition = transform().position(); }

void TarvoNavigator::Started() {
    if (navMeshAgent) navMeshAgent->updatePosition = false;
    if (actor && actor->animator && actor->animator->animator) {
        actor->animator->animator->rootMotionPass.AddListener(this, &TarvoNavigator::FollowRootMotion);
    }
}

void TarvoNavigator::Update() {
    // With no time passed there is no speed to measure, and the division below would be by zero.
    if (Clock::deltaTime() <= 0) return;
    const Vector3 position = transform().position();
    // The exchange stores the new position and yields the old one. A move of 0.07 in 0.02 s gives
    // 3.5.
    agentMoveVelocity = Distance(std::exchange(lastPosition, position), position) / Clock::deltaTime();
    if (actor && actor->animator) actor->animator->SetFloat(TarvoAnimator::moveSpeedHash, agentMoveVelocity);
}

void TarvoNavigator::FollowRootMotion() {
    if (!enabled() || !navMeshAgent || !navMeshAgent->enabled()) return;
    const Vector3 planned = navMeshAgent->nextPosition();
    Vector3 position = transform().position() + actor->animator->animator->deltaPosition();
    // The animation decides the move across the ground, the agent the height, which keeps the body
    // at the level of the mesh.
    position.y = planned.y;
    transform().SetPosition(position);

    if (Distance(planned, position) > maxAgentDistance) {
        // With a modifier of 0.9, an agent 0.1 ahead of the body is put 0.09 ahead. The remaining
        // gap shrinks over the frames instead of closing with a jerk.
        navMeshAgent->SetNextPosition(position + (planned - position) * worldDeltaModifier);
    }
}

float TarvoNavigator::speed() const { return navMeshAgent ? navMeshAgent->speed : speed_; }

// The conditional picks the variable to assign to, so speed() reads back from the same place.
void TarvoNavigator::SetSpeed(float speed) { (navMeshAgent ? navMeshAgent->speed : speed_) = speed; }

float TarvoNavigator::angularSpeed() const { return navMeshAgent ? navMeshAgent->angularSpeed : angularSpeed_; }

void TarvoNavigator::SetAngularSpeed(float angularSpeed) {
    (navMeshAgent ? navMeshAgent->angularSpeed : angularSpeed_) = angularSpeed;
}

void TarvoNavigator::SetTarget(const TargetInfo& target) {
    // A target without a transform is ignored and the former one stays; ResetTarget is the way to
    // clear it.
    if (target.transform) targetInfo = target;
}

void TarvoNavigator::SetDestination(Vector3 position) {
    if (navMeshAgent) navMeshAgent->SetDestination(position);
}

void TarvoNavigator::SetRandomAgentDestination(Vector3 origin, float dist) {
    if (navMeshAgent && navMeshAgent->enabled()) StartRoutine(RandomNavSphere(origin, dist));
}

Routine TarvoNavigator::RandomNavSphere(Vector3 origin, float dist) {
    while (true) {
        const Vector3 point = origin + Random::InsideUnitSphere() * dist;
        // Spreads the tries over frames, one draw in each. Even a first draw that succeeds sets
        // the destination a frame after the call.
        co_await NextFrame();
        if (const std::optional<Vector3> found = NavMesh::SamplePosition(point, dist)) co_return SetDestination(*found);
    }
}

void TarvoNavigator::MatchNavMeshStoppingDistanceToInteractDistance() {
    if (navMeshAgent) navMeshAgent->stoppingDistance = actor->interactDistance;
}

bool TarvoNavigator::AgentStopping() const {
    // Without an agent there is no way left to go, so the creature counts as having arrived.
    return !navMeshAgent || navMeshAgent->remainingDistance() <= navMeshAgent->stoppingDistance;
}

void TarvoNavigator::UpdateDirection() {
    constexpr Vector3 kAboveCorner{0, 0.5f, 0};
    if (!actor->HaveActiveTarget() || actor->isDead()) return;

    const auto corners = navMeshAgent ? navMeshAgent->corners() : std::span<const Vector3>();
    // The first corner of a path is where the agent stands, so the second is the one to face. With
    // no path at all the creature faces its target directly.
    TurnTowardsPosition(corners.empty() ? actor->activeTargetInfo.transform->position()
                                        : corners[corners.size() > 1 ? 1 : 0] + kAboveCorner);
}

void TarvoNavigator::TurnTowardsPosition(Vector3 position) {
    const Vector3 heading = Normalized(ProjectOnPlane(position - transform().position(), kUp));
    // A position straight above or below leaves no level direction to look along, so the rotation
    // is kept.
    if (heading == Vector3()) return;
    // Turns by a share of what remains, so it slows toward the end: an angular speed of 10 and a
    // frame of 0.02 s give a fifth.
    transform().SetRotation(Slerp(transform().rotation(), LookRotation(heading), Clock::deltaTime() * angularSpeed()));
}

Vector3 TarvoNavigator::DirectionToTarget(const Transform& target) const {
    return Normalized(target.position() - transform().position());
}

float TarvoNavigator::AngleToTarget(const Transform& target) const {
    // Height counts here, unlike in turning: a target overhead gives a wide angle even when the
    // body faces it on the level.
    return Angle(DirectionToTarget(target), transform().forward());
}

Vector3 TarvoNavigator::GetNavMeshHeight(Vector3 position, float distance) {
    return NavMesh::SamplePosition(position, distance).value_or(Vector3());
}

}  // namespace reef
