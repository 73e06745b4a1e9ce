/*
 * Moves an agent along a planned path in two stages: a `PathFollower` holds the place on the mesh,
 * and the object's transform is brought after it. `SetDestination` plans and fills the corners.
 * `Advance` then refreshes them, derives a velocity, bends the step around loose obstacles and
 * slides the follower. `Place` comes before any use of the follower for movement, since the mesh
 * under it can go away between frames.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_system.h"
#include "engine/navigation/path_follower.h"

namespace reef {
namespace {

Vector3 LevelOffset(Vector3 from, Vector3 to) { return WalkableMesh::OnPlan(to - from); }

/// Turns a step that would run into an obstacle along that obstacle's edge.
Vector3 Sidestep(Vector3 position, Vector3 step, float radius) {
    for (const NavMeshObstacle* obstacle : Service<NavigationSystem>().looseObstacles) {
        const Vector3 middle = obstacle->transform().position();
        const Vector3 away = LevelOffset(middle, position);
        const bool isLevelWithIt = std::abs(middle.y - position.y) < obstacle->worldHeight() / 2 + radius;
        // Only an obstacle at the same height counts, when the step heads toward it and would end
        // closer than both radii together.
        if (!isLevelWithIt || Dot(step, away) >= 0 || Length(away + step) >= obstacle->worldRadius() + radius) continue;
        const Vector3 edge = Normalized(Cross(kUp, away));
        // Keeps the length of the step and takes the side of the obstacle toward which it already
        // leaned.
        step = edge * (Sign(Dot(edge, step)) * Length(step));
    }
    return step;
}

}  // namespace

REGISTER(NavMeshAgent)

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vector3 point) {
    // A failed plan leaves the former destination and corners as they were.
    if (!Place() || !follower->PlanTo(point)) return false;
    destination_ = point;
    follower->FindCorners(corners_);
    return true;
}

float NavMeshAgent::remainingDistance() const {
    float distance = 0;
    for (std::size_t i = 1; i < corners_.size(); ++i) distance += Length(LevelOffset(corners_[i - 1], corners_[i]));
    return distance;
}

Vector3 NavMeshAgent::nextPosition() const {
    return follower && follower->isValid() ? follower->position() + kUp * baseOffset : transform().position();
}

void NavMeshAgent::SetNextPosition(Vector3 point) {
    if (Place()) follower->SlideToward(point);
}

void NavMeshAgent::Enabled() { Service<NavigationSystem>().agents.push_back(this); }

void NavMeshAgent::Disabled() {
    std::erase(Service<NavigationSystem>().agents, this);
    LeaveMesh();
}

void NavMeshAgent::LeaveMesh() {
    follower.reset();
    corners_.clear();
    destination_ = velocity_ = {};
}

bool NavMeshAgent::Place() {
    if (follower && follower->isValid()) return true;
    // A follower on a lost mesh is useless, and its path and velocity go with it.
    LeaveMesh();
    const WalkableMesh* mesh = isActiveAndEnabled() && NavMesh::instance ? NavMesh::instance->walkable() : nullptr;
    const auto spot = mesh ? mesh->Nearest(transform().position()) : std::nullopt;
    if (spot) follower = std::make_unique<PathFollower>(*NavMesh::instance, *spot);
    return spot.has_value();
}

void NavMeshAgent::Advance(float seconds) {
    if (!Place()) return;
    if (hasPath()) {
        // Comes first, because the velocity and the distance left are both worked out from the
        // corners.
        follower->FindCorners(corners_);
        velocity_ = MoveTowards(velocity_, WantedVelocity(), acceleration * seconds);
        // Prevents overshooting: with 0.01 units left and a frame of 0.02 seconds, the speed is
        // held to 0.5.
        velocity_ = ClampLength(velocity_, DistanceToStop() / seconds);
        const Vector3 position = nextPosition();
        follower->SlideToward(position + Sidestep(position, velocity_ * seconds, radius));
    }
    // Also runs without a path, so that the object follows `SetNextPosition`.
    MoveObject(seconds);
}

float NavMeshAgent::DistanceToStop() const { return std::max(0.0f, remainingDistance() - stoppingDistance); }

Vector3 NavMeshAgent::WantedVelocity() const {
    // At the goal only the agent's own position is left, which gives no direction.
    if (corners_.size() < 2) return {};
    // The highest speed from which it can still stop in time, `v = sqrt(2ad)`. With an
    // acceleration of 8, it is 4 at 1 unit from the stop and 2 at 0.25.
    const float brakingSpeed = std::sqrt(2 * std::max(0.0f, acceleration) * DistanceToStop());
    return Normalized(LevelOffset(corners_[0], corners_[1])) * std::min(speed, brakingSpeed);
}

void NavMeshAgent::MoveObject(float seconds) {
    if (updatePosition) transform().SetPosition(nextPosition());
    if (updateRotation && Normalized(velocity_) != Vector3()) {
        transform().SetRotation(RotateTowards(transform().rotation(), LookRotation(velocity_), angularSpeed * seconds));
    }
}

}  // namespace reef
