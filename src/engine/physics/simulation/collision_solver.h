#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/collider_index.h"

namespace reef {

/// Moves the dynamic bodies and keeps solid colliders apart. Bullet's world holds only what is about to collide:
/// every other body coasts, and the many kinematic ones cost nothing here.
class CollisionSolver {
public:
    explicit CollisionSolver(const ColliderIndex& index);
    ~CollisionSolver();

    void Step(std::span<BodyProxy* const> bodies);
    /// Tells the listeners of the pairs that began to touch in the last step.
    void ReportCollisions();

    /// Call these before the collider or the body goes away.
    void Forget(ColliderProxy& collider);
    void Forget(const BodyProxy& body);

private:
    /// A dynamic body or, when that is null, a collider that stands in the way of one.
    struct Member {
        BodyProxy* body;
        ColliderProxy* obstacle;
        btCollisionObject* object;
        int idleSteps = 0;
    };

    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        ColliderProxy* proxyA;
        ColliderProxy* proxyB;
        Vector3 point;
        /// Points from `b` to `a`.
        Vector3 normal;

        bool IsBetweenTheSame(const Contact& other) const;
    };

    void DismissIdleMembers();
    void AdmitNeighboursOf(BodyProxy& body);
    void Admit(BodyProxy& body);
    void Admit(ColliderProxy& obstacle);
    template <class Test>
    void DismissIf(Test test);
    Member* Find(const BodyProxy* body, const ColliderProxy* obstacle);
    void Solve();
    void KeepAboveGround(BodyProxy& body) const;
    void CollectContacts();
    ColliderProxy* ColliderOf(const btCollisionObject* object, int part) const;

    const ColliderIndex& index;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
    std::vector<Member> members;
    std::vector<Contact> contacts;
    std::vector<Contact> earlierContacts;
};

}  // namespace reef
