#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

// A component hears of contacts by deriving from one of these, publicly. It hears those of the colliders on
// its own object and, beside a `Rigidbody`, those of all the body's colliders, even while it is disabled.

namespace reef {

class Collider;
class GameObject;

/// A trigger touches any collider, another trigger too, when at least one of the two has a body. Both sides hear.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later physics step in which the two still touch.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// In the first step in which they do not, or one is disabled; at once when one is destroyed. The other's
    /// object may be inactive by then: search its parents with `Inactive::Include`.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// Two solid colliders meeting, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Vector3 point;
    /// Points away from the other one.
    Vector3 normal;
};

/// Solid colliders collide when at least one has a body that is not kinematic.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

/// The object of a `ParticleCollider` and the object that a particle has hit each hear of the other.
class ParticleContactListener {
public:
    virtual void OnParticleCollision(GameObject& other) = 0;

protected:
    ~ParticleContactListener() = default;
};

}  // namespace reef
