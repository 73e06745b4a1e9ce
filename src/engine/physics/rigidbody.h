#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace reef {

class BodyProxy;

enum class ForceMode {
    /// Acts for the length of one physics step, against the body's mass.
    Force,
    Acceleration,
    /// Acts at once, against the body's mass.
    Impulse,
    VelocityChange,
};

/// Makes its object, with the colliders on and below it, move by forces and collisions. The fields may be changed
/// at any time, and so may the transform: that puts the body there. Its centre of mass is the object's origin.
class Rigidbody : public Component {
public:
    float mass = 1;
    /// The share of the velocity that is lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// A kinematic body moves only with its transform. It has no velocity, and forces pass it by.
    bool isKinematic = false;
    bool freezeRotation = false;
    Vector3 velocity;
    /// In radians per second.
    Vector3 angularVelocity;

    Rigidbody();
    ~Rigidbody() override;

    /// Forces add up until the next physics step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`; a radius of 0 reaches everywhere in full.
    void AddExplosionForce(float force, Vector3 origin, float radius, ForceMode mode = ForceMode::Force);
    /// Keeps the body's turning smooth between steps, which setting the transform in a step does not.
    void MoveRotation(Quaternion rotation);

    /// The pose after the last step. The transform, which is drawn, trails it by up to one step.
    Vector3 position() const;
    Quaternion rotation() const;
    /// About its own axes; zero while its rotation is frozen.
    Vector3 inertiaTensor() const;

    DESCRIBE(Rigidbody, FIELDS(mass, drag, angularDrag, useGravity, isKinematic, freezeRotation), AT_LEAST(drag, 0),
             AT_LEAST(angularDrag, 0), STATE(velocity, angularVelocity), AT_LEAST(mass, 0))

private:
    friend class ColliderProxy;

    void Enabled() override;
    void Disabled() override;

    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace reef
