#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class PathFollower;

/// Plans a way over the `NavMesh` and moves along it. While it is disabled or there is no mesh, it stands wherever
/// its object does and has no path.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    /// In degrees per second.
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    /// How far it keeps from obstacles.
    float radius = 0.5f;
    /// The height of its object above the mesh.
    float baseOffset = 0;
    /// Whether the object follows the agent. When it does not, its owner moves it and reads `nextPosition()`.
    bool updatePosition = true;
    bool updateRotation = true;

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Plans at once, to as near the point as the mesh allows. Returns whether there is a path.
    bool SetDestination(Vector3 point);
    /// As it was last asked for.
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return !corners_.empty(); }
    /// Where it stands on the mesh, then each turn that lies ahead, and the end. Empty without a path.
    std::span<const Vector3> corners() const { return corners_; }
    /// Along the path, as seen from above.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }

    /// Where the agent would have its object be.
    Vector3 nextPosition() const;
    /// Slides the agent over the mesh, as far toward the point as it can.
    void SetNextPosition(Vector3 point);

    DESCRIBE(NavMeshAgent,
             FIELDS(speed, angularSpeed, acceleration, stoppingDistance, radius, baseOffset, updatePosition,
                    updateRotation),
             AT_LEAST(speed, 0), AT_LEAST(angularSpeed, 0), AT_LEAST(acceleration, 0), AT_LEAST(stoppingDistance, 0),
             AT_LEAST(radius, 0), PROPERTIES(destination, hasPath, remainingDistance, nextPosition))

private:
    friend class NavigationSystem;

    void Enabled() override;
    void Disabled() override;

    /// Returns whether it is on a mesh.
    bool Place();
    void LeaveMesh();
    void Advance(float seconds);
    float DistanceToStop() const;
    Vector3 WantedVelocity() const;
    void MoveObject(float seconds);

    std::unique_ptr<PathFollower> follower;
    std::vector<Vector3> corners_;
    Vector3 destination_;
    Vector3 velocity_;
};

}  // namespace reef
