/*
 * Moves the dynamic bodies by one step, with a Bullet world that is filled and emptied as needed.
 * Step drops members that have gone idle, rebuilds changed shapes, admits bodies with something
 * near, lets the others coast, solves, and gathers contacts. The list of members mirrors what the
 * world holds, so the two change together in Admit and DismissIf. ReportCollisions compares the
 * contacts of the last two steps, so it belongs after each Step.
 */
#include "engine/physics/simulation/collision_solver.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/bullet_math.h"

namespace reef {
namespace {

/// Colliders whose bounds come this near are handed to Bullet.
constexpr float kNearby = 0.1f;
/// They stay for a while, since joining Bullet's world allocates.
constexpr int kLingerSteps = 15;
/// A resting contact hovers about zero; within this it still counts.
constexpr float kTouching = 0.02f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

/// A collider's shape carries its layer's bit and the layers that it meets; a whole body's has all bits set.
bool LayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // A collider on layer 3 carries 8. Against one that meets layers 3 and 5, and so carries 40,
    // the result is 8 and the pair is kept.
    return (a->getUserIndex() & b->getUserIndex2()) != 0;
}

void Report(const ColliderProxy& own, const Collision& collision) {
    own.ForEachListeningObject([&](const GameObject& object) {
        object.Notify<CollisionListener>([&](CollisionListener& listener) { listener.OnCollisionEnter(collision); });
    });
}

}  // namespace

CollisionSolver::CollisionSolver(const ColliderIndex& index) : index(index), configuration(SmallPools()) {
    // PhysicsWorld hands gravity to BodyProxy::BeginStep, so Bullet must add none.
    world.setGravity({0, 0, 0});
    // Overlap is undone by moving bodies apart, never by speeding them up: in water they would drift off.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // This is one global for the whole process, so it applies to any other Bullet world too.
    gCompoundChildShapePairCallback = LayersMeet;
}

CollisionSolver::~CollisionSolver() {
    DismissIf([](const Member&) { return true; });
}

void CollisionSolver::Step(std::span<BodyProxy* const> bodies) {
    DismissIdleMembers();
    for (BodyProxy* body : bodies) {
        if (!body->NeedsNewShape()) continue;
        // The world still points at the old shape, so the body leaves before the rebuild and may
        // be admitted again below.
        Forget(*body);
        body->BuildShape();
    }
    for (BodyProxy* body : bodies) AdmitNeighboursOf(*body);
    // Waits for all admissions, since a body can also come in as the neighbour of a later one.
    for (BodyProxy* body : bodies) {
        if (!Find(body, nullptr)) body->Coast();
    }
    if (!members.empty()) Solve();
    CollectContacts();
}

template <class Test>
void CollisionSolver::DismissIf(Test test) {
    std::erase_if(members, [&](Member& member) {
        if (!test(member)) return false;
        world.removeCollisionObject(member.object);
        return true;
    });
}

void CollisionSolver::DismissIdleMembers() {
    DismissIf([](Member& member) {
        // Admit sets the count back to 0, so a member last admitted in step 0 stays through step
        // 15 and goes in step 16.
        if (++member.idleSteps > kLingerSteps) return true;
        if (member.body) return !member.body->isSimulated;
        // An obstacle that has turned dynamic comes in through its body instead, and one without a
        // leaf is no longer in the index's trees.
        return member.obstacle->collider.isTrigger || member.obstacle->isDynamic() || !member.obstacle->leaf;
    });
}

void CollisionSolver::Forget(ColliderProxy& collider) {
    DismissIf([&](const Member& member) {
        return member.body ? std::ranges::count(member.body->solids(), &collider) > 0 : member.obstacle == &collider;
    });
}

void CollisionSolver::Forget(const BodyProxy& body) {
    DismissIf([&](const Member& member) { return member.body == &body; });
}

void CollisionSolver::AdmitNeighboursOf(BodyProxy& body) {
    // The bounds grow by this much both ways on each axis. If a step took 0.02, a speed of 5 would
    // give 0.1 + 0.1 = 0.2.
    const Vector3 reach = glm::abs(body.rigidbody.velocity) * Clock::kPhysicsStep + kNearby;

    for (const ColliderProxy* part : body.solids()) {
        btDbvtVolume swept = part->volume;
        swept.Expand(ToBullet(reach));
        index.ForEachIn(swept, part->meets, [&](ColliderProxy& other) {
            if (!part->Meets(other) || other.collider.isTrigger) return;
            // A ground's bounds also hold the air above its valleys, so the heights decide.
            if (other.ground() && !other.ground()->Reaches(FromBullet(swept.Mins()), FromBullet(swept.Maxs()))) return;
            Admit(body);
            if (!other.isDynamic()) {
                Admit(other);
            } else if (other.body->isSimulated) {
                Admit(*other.body);
            }
        });
    }
}

CollisionSolver::Member* CollisionSolver::Find(const BodyProxy* body, const ColliderProxy* obstacle) {
    const auto found = std::ranges::find_if(
        members, [&](const Member& member) { return member.body == body && member.obstacle == obstacle; });
    return found != members.end() ? &*found : nullptr;
}

void CollisionSolver::Admit(BodyProxy& body) {
    if (Member* member = Find(&body, nullptr)) {
        member->idleSteps = 0;
        return;
    }
    btRigidBody& object = body.Load();
    // Bullet would otherwise put a slow body to sleep and stop moving it.
    object.setActivationState(DISABLE_DEACTIVATION);
    object.setFlags(0);
    object.setUserPointer(&body);
    world.addRigidBody(&object);
    members.push_back({&body, nullptr, &object});
}

void CollisionSolver::Admit(ColliderProxy& obstacle) {
    if (Member* member = Find(nullptr, &obstacle)) {
        member->idleSteps = 0;
        return;
    }
    // ColliderOf casts this back by kind: a plain collision object is static and points to a
    // ColliderProxy, a rigid body to a BodyProxy.
    obstacle.object.setUserPointer(&obstacle);
    world.addCollisionObject(&obstacle.object);
    members.push_back({nullptr, &obstacle, &obstacle.object});
}

void CollisionSolver::Solve() {
    for (const Member& member : members) {
        if (member.body) member.body->Load();
    }
    // With 0 substeps Bullet advances by exactly this time in one go, without interpolating.
    world.stepSimulation(Clock::kPhysicsStep, 0);
    for (const Member& member : members) {
        if (!member.body) continue;
        member.body->Unload();
        KeepAboveGround(*member.body);
    }
}

void CollisionSolver::KeepAboveGround(BodyProxy& body) const {
    // The ground has no thickness: a fast body would cross it between two steps, and fall for ever.
    const ColliderProxy& part = *body.solids().front();
    const Vector3 middle = FromBullet(part.pose().getOrigin()) - body.rigidbody.transform().position();
    for (const Member& member : members) {
        const GroundShape* ground = member.obstacle ? member.obstacle->ground() : nullptr;
        if (!ground || !part.Meets(*member.obstacle)) continue;
        const float depth = ground->DepthOf(body.current.position + middle);
        // Leaves the centre of the first solid 0.02 above the ground: a depth of 0.3 lifts the
        // body by 0.32. Beyond the ground's edges the depth is minus infinity, so the test fails
        // and nothing moves.
        if (depth > -kTouching) body.current.position.y += depth + kTouching;
    }
}

ColliderProxy* CollisionSolver::ColliderOf(const btCollisionObject* object, int part) const {
    if (object->isStaticObject()) return static_cast<ColliderProxy*>(object->getUserPointer());
    const auto solids = static_cast<const BodyProxy*>(object->getUserPointer())->solids();
    // The part is -1 when Bullet has no child index to give, and clamping makes that the first
    // solid. Otherwise the children of the body's shape must be in the order of solids().
    return solids[Clamp(part, 0, static_cast<int>(solids.size()) - 1)];
}

bool CollisionSolver::Contact::IsBetweenTheSame(const Contact& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
}

void CollisionSolver::CollectContacts() {
    std::swap(contacts, earlierContacts);
    contacts.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // An impulse counts even across a wider gap, as when a fast body is stopped short.
            if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
            ColliderProxy* a = ColliderOf(manifold.getBody0(), point.m_index0);
            ColliderProxy* b = ColliderOf(manifold.getBody1(), point.m_index1);
            contacts.push_back({a->collider, b->collider, a, b, FromBullet(point.getPositionWorldOnB()),
                                FromBullet(point.m_normalWorldOnB)});
            break;
        }
    }
}

void CollisionSolver::ReportCollisions() {
    for (const Contact& contact : contacts) {
        // The handles are tested before the proxies, since a listener called earlier in this loop
        // may have destroyed a collider and its proxy with it.
        if (!contact.a || !contact.b || !contact.proxyA->isEnabled || !contact.proxyB->isEnabled) continue;
        const auto isSame = [&](const Contact& earlier) { return contact.IsBetweenTheSame(earlier); };
        if (std::ranges::any_of(earlierContacts, isSame)) continue;
        Report(*contact.proxyA, {contact.b, contact.point, contact.normal});
        Report(*contact.proxyB, {contact.a, contact.point, -contact.normal});
    }
}

}  // namespace reef
