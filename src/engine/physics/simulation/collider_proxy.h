#pragma once

#include <memory>
#include <variant>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/ground_shape.h"

namespace reef {

class BodyProxy;
class PhysicsRules;

/// A collider as the simulation sees it. All but `collider` is as of the last `Refresh`.
class ColliderProxy {
public:
    /// A component that hears of this collider's trigger contacts.
    struct Listener {
        Ref<Component> component;
        TriggerListener* hooks;
    };

    Collider& collider;
    /// Null for scenery.
    BodyProxy* body = nullptr;
    btDbvtVolume volume;
    int layer = 0;
    LayerMask meets;
    /// Counts up in the order in which colliders are first enabled. All reports follow it, so that runs repeat.
    unsigned serial = 0;

    // The index's and the solver's own notes.
    btDbvtNode* leaf = nullptr;
    /// Of the tree that holds `leaf`.
    int treeLayer = 0;
    bool isEnabled = false;
    bool hasMoved = false;
    bool hasNewPlaceInTree = true;
    btCollisionObject object;

    explicit ColliderProxy(Collider& collider) : collider(collider) {}

    void Refresh(const PhysicsRules& rules);
    void LeaveBody();

    const btTransform& pose() const { return object.getWorldTransform(); }
    /// Null for a terrain collider without a terrain.
    btCollisionShape* shape() { return object.getCollisionShape(); }
    const GroundShape* ground() const { return ground_.get(); }
    /// Whether the solver moves it.
    bool isDynamic() const;
    /// Whether the two may touch at all, by their layers and their bodies.
    bool Meets(const ColliderProxy& other) const { return meets.Contains(other.layer) && body != other.body; }

    bool Touches(const ColliderProxy& other) const;
    bool Touches(const btConvexShape& other, const btTransform& otherPose) const;
    bool Contains(Vector3 point) const;

    const std::vector<Listener>& triggerListeners();
    /// Calls `action` with the collider's object, and with its body's when that is another.
    template <class Action>
    void ForEachListeningObject(Action action) const {
        action(collider.gameObject());
        if (const GameObject* above = bodyObjectAbove.Get()) action(*above);
    }

private:
    void JoinBody();
    void Reshape(const Collider::Shape& wanted);
    btCollisionShape* MakeShape();
    const btConvexShape& convex() const { return *static_cast<const btConvexShape*>(object.getCollisionShape()); }

    Collider::Shape measures;
    /// In place, so that a collider that grows allocates nothing and the solver's pointers to it hold.
    std::variant<std::monostate, btSphereShape, btBoxShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ> primitive;
    std::unique_ptr<GroundShape> ground_;
    /// Kept while the collider is disabled, since its contacts have yet to end.
    Ref<GameObject> bodyObjectAbove;
    std::vector<Listener> listeners;
    /// Changes when a component comes to or leaves the listening objects.
    std::uint64_t listenersFingerprint = 0;
};

}  // namespace reef
