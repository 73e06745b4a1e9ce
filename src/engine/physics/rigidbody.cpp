/*
 * Offers game code the forces and the pose of a body whose state is kept in a BodyProxy. The proxy
 * is made with the component, so forces can be added at any time; they wait there until
 * BodyProxy::BeginStep() turns them into velocity. Enabling or disabling the body also makes the
 * colliders below it look for their body again.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace reef {
namespace {

bool IsAgainstMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

float DurationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Clock::kPhysicsStep : 1;
}

/// Has the colliders on and below an object look for their body again.
void ReattachColliders(const Rigidbody& body) {
    // Called through Component, as Collider overrides the hook privately.
    for (Ref<Component> collider : body.GetComponentsInChildren<Collider>()) collider->HierarchyChanged();
}

}  // namespace

REGISTER(Rigidbody)

Rigidbody::Rigidbody() : proxy(std::make_unique<BodyProxy>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // For a mass of 2, an Impulse of 10 adds 5 to the velocity and a VelocityChange of 10 adds 10;
    // a Force adds the impulse's share times the step's length.
    proxy->velocityChange += force * (DurationOf(mode) / (IsAgainstMass(mode) ? proxy->mass() : 1));
}

// Torque against the mass is kept apart, since the inertia to divide it by lies along the body's
// axes and is applied in the step.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    (IsAgainstMass(mode) ? proxy->angularImpulse : proxy->spinChange) += torque * DurationOf(mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 origin, float radius, ForceMode mode) {
    const Vector3 away = position() - origin;
    float distance = Length(away);
    for (Ref<Collider> collider : GetComponentsInChildren<Collider>()) {
        if (collider->isTrigger || !collider->enabled()) continue;
        // Measured to the nearest solid collider's bounds, so a large body is pushed by how near
        // its surface is, not its origin.
        distance = std::min(distance, Distance(origin, collider->ClosestPointOnBounds(origin)));
    }
    const Vector3 direction = Normalized(away);
    // A force of 100 with radius 10 at distance 4 pushes with 60. A blast right at the origin has
    // no direction and pushes up.
    AddForce((direction == Vector3() ? kUp : direction) * force * Clamp01(1 - Ratio(distance, radius)), mode);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (isKinematic || !proxy->isSimulated) return transform().SetRotation(rotation);
    // Must come first: a turn made through the transform would otherwise be noticed in the next
    // step and overwrite this rotation.
    proxy->TakeOutsideMoves();
    proxy->current.rotation = glm::normalize(rotation);
}

Vector3 Rigidbody::position() const {
    proxy->TakeOutsideMoves();
    return proxy->current.position;
}

Quaternion Rigidbody::rotation() const {
    proxy->TakeOutsideMoves();
    return proxy->current.rotation;
}

Vector3 Rigidbody::inertiaTensor() const { return freezeRotation ? Vector3() : proxy->inertia(); }

void Rigidbody::Enabled() {
    Service<PhysicsWorld>().Add(*proxy);
    ReattachColliders(*this);
}

void Rigidbody::Disabled() {
    Service<PhysicsWorld>().Remove(*proxy);
    ReattachColliders(*this);
}

}  // namespace reef
