/*
 * Carries a rigid body through the physics steps and keeps its transform, its poses and Bullet's
 * body in agreement. BeginStep() takes in outside moves and turns gathered forces into velocity;
 * the pose then advances by Coast(), or by Bullet between Load() and Unload(), and EndStep() files
 * it as the latest. Show() blends the last two poses into the transform and remembers the result
 * in shown, by which later changes from outside are recognised. BuildShape() has to run before the
 * first Load(), as it creates Bullet's objects.
 */
#include "engine/physics/simulation/body_proxy.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace reef {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
// A mass of 0 is allowed in the fields, but forces are divided by it, and Bullet takes it to mean
// a body that never moves.
constexpr float kLightest = 1e-6f;
/// In radians per second. Faster bodies would turn through each other between two steps.
constexpr float kFastestSpin = 7;

bool IsNearlySame(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-5f;
    // Adds up squares, so the tolerance is one too: a shift of 0.003 gives 0.000009 and passes,
    // one of 0.004 gives 0.000016 and does not.
    float difference = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance2(b.getBasis()[row]);
    return difference < kTolerance;
}

}  // namespace

void BodyProxy::Add(ColliderProxy& collider) {
    colliders.push_back(&collider);
    isShapeStale = true;
}

void BodyProxy::Remove(ColliderProxy& collider) {
    std::erase(colliders, &collider);
    isShapeStale = true;
}

// Ends only because LeaveBody() is expected to take the collider off this list, by way of
// Remove().
void BodyProxy::ReleaseColliders() {
    while (!colliders.empty()) colliders.back()->LeaveBody();
}

float BodyProxy::mass() const { return std::max(rigidbody.mass, kLightest); }

void BodyProxy::TakeOutsideMoves() {
    const Pose actual{rigidbody.transform().position(), rigidbody.transform().rotation()};
    if (!isSimulated || actual.position != shown.position) {
        // All three poses jump together, or Show() would draw the body gliding from its old place.
        // Position and rotation are handled apart, so that moving a body does not disturb its
        // smoothed turning.
        current.position = beforeLastStep.position = afterLastStep.position = actual.position;
    }
    if (!isSimulated || actual.rotation != shown.rotation) {
        current.rotation = beforeLastStep.rotation = afterLastStep.rotation = actual.rotation;
    }
    shown = actual;
}

void BodyProxy::Show(float fraction) {
    auto [position, rotation] = afterLastStep;
    if (fraction < 1) {
        // From 0 to 4 at a fraction of 0.25 this draws the body at 1.
        position = Lerp(beforeLastStep.position, position, fraction);
        if (rotation != beforeLastStep.rotation) rotation = Lerp(beforeLastStep.rotation, rotation, fraction);
    }

    Transform& transform = rigidbody.transform();
    if (position != shown.position) transform.SetPosition(position);
    if (rotation != shown.rotation) transform.SetRotation(rotation);
    // Read back rather than copied, since the transform may return slightly rounded values, and
    // TakeOutsideMoves() compares exactly.
    shown = {transform.position(), transform.rotation()};
}

bool BodyProxy::BeginStep(Vector3 gravity) {
    if (rigidbody.isKinematic) {
        rigidbody.velocity = rigidbody.angularVelocity = {};
    } else {
        TakeOutsideMoves();
        ApplyForces(gravity);
    }
    // Also for a kinematic body, lest forces pile up and act once it is released.
    velocityChange = spinChange = angularImpulse = {};
    // While this is false, TakeOutsideMoves() follows the transform without comparing, so a body
    // that turns dynamic starts from where it stands.
    isSimulated = !rigidbody.isKinematic && IsFinite(current.position);
    return isSimulated;
}

void BodyProxy::ApplyForces(Vector3 gravity) {
    Vector3 velocity = rigidbody.velocity + velocityChange;
    if (rigidbody.useGravity) velocity += gravity * kStep;
    // Were the step 0.02 seconds, a drag of 2 would leave 0.96 of the velocity. The clamp keeps a
    // huge drag from reversing it.
    velocity *= Clamp01(1 - rigidbody.drag * kStep);
    rigidbody.velocity = IsFinite(velocity) ? velocity : Vector3();

    Vector3 spin = rigidbody.angularVelocity + spinChange;
    // The inertia holds one value for each of the body's own axes, so the impulse is turned into
    // them, divided, and turned back.
    spin += current.rotation * (Inverse(current.rotation) * angularImpulse / inertia());
    spin *= Clamp01(1 - rigidbody.angularDrag * kStep);
    const bool mayTurn = !rigidbody.freezeRotation && IsFinite(spin);
    rigidbody.angularVelocity = mayTurn ? ClampLength(spin, kFastestSpin) : Vector3();
}

void BodyProxy::Coast() {
    current.position += rigidbody.velocity * kStep;
    // The axis is the spin divided by its speed, which a resting body does not have.
    if (const float speed = Length(rigidbody.angularVelocity); speed > 0) {
        const Quaternion turn = glm::angleAxis(speed * kStep, rigidbody.angularVelocity / speed);
        current.rotation = glm::normalize(turn * current.rotation);
    }
}

void BodyProxy::EndStep() {
    beforeLastStep = std::exchange(afterLastStep, current);
    Show(1);
}

// Relative to shown, not current, since the collider's pose comes from the transforms as they
// stand.
btTransform BodyProxy::PartPose(const ColliderProxy& collider) const {
    return ToBullet(shown.position, shown.rotation).inverseTimes(collider.pose());
}

bool BodyProxy::NeedsNewShape() const {
    if (isShapeStale) return true;
    std::size_t part = 0;
    for (const ColliderProxy* collider : colliders) {
        if (collider->collider.isTrigger) continue;
        if (part == solids_.size() || solids_[part] != collider) return true;
        // A collider on the body's own object moves along with it, so only those on other objects
        // are compared.
        const bool mayShift = &collider->collider.gameObject() != &rigidbody.gameObject();
        // The shape exists by now: isShapeStale starts out true and is cleared only by
        // BuildShape().
        const btTransform& built = dynamics->shape.getChildTransform(static_cast<int>(part++));
        if (mayShift && !IsNearlySame(built, PartPose(*collider))) return true;
    }
    // Fewer solid colliders than parts, as when the last one has become a trigger.
    return part != solids_.size();
}

void BodyProxy::BuildShape() {
    if (!dynamics) dynamics = std::make_unique<Dynamics>();
    btCompoundShape& shape = dynamics->shape;
    while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(shape.getNumChildShapes() - 1);
    // Adding parts only widens the compound's box, so it is reset while empty.
    shape.recalculateLocalAabb();

    solids_.clear();
    for (ColliderProxy* collider : colliders) {
        if (collider->collider.isTrigger) continue;
        solids_.push_back(collider);
        shape.addChildShape(PartPose(*collider), collider->shape());
    }

    btVector3 inertiaOfUnitMass(1, 1, 1);
    if (!solids_.empty()) shape.calculateLocalInertia(1, inertiaOfUnitMass);
    // Kept for a mass of 1 and scaled in inertia(), so a change of mass needs no new shape.
    // Without solid colliders it stays (1, 1, 1).
    unitInertia = FromBullet(inertiaOfUnitMass);
    isShapeStale = false;
}

btRigidBody& BodyProxy::Load() {
    btRigidBody& body = dynamics->body;
    body.setMassProps(mass(), ToBullet(inertia()));
    body.setAngularFactor(rigidbody.freezeRotation ? 0 : 1);
    body.setLinearVelocity(ToBullet(rigidbody.velocity));
    body.setAngularVelocity(ToBullet(rigidbody.angularVelocity));
    body.setCenterOfMassTransform(ToBullet(current.position, current.rotation));
    return body;
}

void BodyProxy::Unload() {
    const btRigidBody& body = dynamics->body;
    rigidbody.velocity = FromBullet(body.getLinearVelocity());
    current.position = FromBullet(body.getCenterOfMassPosition());
    // A frozen body keeps the very rotation it had, free of rounding on the way through Bullet.
    if (rigidbody.freezeRotation) return;
    rigidbody.angularVelocity = FromBullet(body.getAngularVelocity());
    current.rotation = FromBullet(body.getOrientation());
}

}  // namespace reef
