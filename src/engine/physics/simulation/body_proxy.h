#pragma once

#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"

namespace reef {

class ColliderProxy;
class Rigidbody;

/// A rigid body as the simulation sees it: its poses, the forces on it and the shape that its colliders make.
class BodyProxy {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    Rigidbody& rigidbody;
    /// Where the next step starts from.
    Pose current;
    // What has been added since the last step.
    Vector3 velocityChange;
    Vector3 spinChange;
    Vector3 angularImpulse;
    /// Whether the last step moved it.
    bool isSimulated = false;

    explicit BodyProxy(Rigidbody& rigidbody) : rigidbody(rigidbody) {}

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void ReleaseColliders();
    void InvalidateShape() { isShapeStale = true; }

    /// Follows the transform where game code has moved or turned it since it was last shown.
    void TakeOutsideMoves();
    /// Puts the transform this far through the last step.
    void Show(float fraction);

    /// Turns forces into velocity. Returns whether the body moves in this step.
    bool BeginStep(Vector3 gravity);
    /// The step of a body that has nothing to collide with.
    void Coast();
    void EndStep();

    /// The solid colliders, in the order of the shape's parts.
    std::span<ColliderProxy* const> solids() const { return solids_; }
    bool NeedsNewShape() const;
    void BuildShape();
    /// Hands the body's state to Bullet's, and takes it back.
    btRigidBody& Load();
    void Unload();

    float mass() const;
    Vector3 inertia() const { return unitInertia * mass(); }

private:
    /// Made for the bodies that are ever simulated, which most creatures are not.
    struct Dynamics {
        btCompoundShape shape{false};
        btRigidBody body{1, nullptr, &shape};
    };

    void ApplyForces(Vector3 gravity);
    btTransform PartPose(const ColliderProxy& collider) const;

    // Drawing goes from the one to the other.
    Pose beforeLastStep;
    Pose afterLastStep;
    Pose shown;
    std::vector<ColliderProxy*> colliders;
    std::vector<ColliderProxy*> solids_;
    std::unique_ptr<Dynamics> dynamics;
    Vector3 unitInertia{1};
    bool isShapeStale = true;
};

}  // namespace reef
