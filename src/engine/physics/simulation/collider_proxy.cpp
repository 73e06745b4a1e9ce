/*
 * Brings a collider's Bullet object, bounds, layer and body up to date with its transform, and
 * tests exactly whether it touches another shape. Refresh rebuilds the shape when its measures
 * change, places it, and only then takes its bounds. The touch tests read the pose and shape that
 * the last Refresh left, so it has to run before them. Convex shapes go to Bullet's GJK solver,
 * while ground is tried by depth and then triangle by triangle.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/physics_rules.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/bullet_math.h"

namespace reef {
namespace {

bool ConvexShapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                       const btTransform& poseB) {
    // The distance is that of the shapes' cores: a sphere's is a point, a capsule's a line.
    const btVector3 between = poseA.getOrigin() - poseB.getOrigin();
    const float reach = a.getMargin() + b.getMargin();
    // Enough for a yes only because both origins lie within their cores. TriangleTouch keeps to
    // this by making a corner the triangle's origin.
    if (between.length2() <= reach * reach) return true;
    if (a.getShapeType() == SPHERE_SHAPE_PROXYTYPE && b.getShapeType() == SPHERE_SHAPE_PROXYTYPE) return false;

    btGjkEpaSolver2::sResults result;
    const bool coresAreApart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, between, result);
    // Distance also returns false when GJK fails to settle. Only a true overlap of the cores
    // counts then, so a failure reads as no touch.
    return coresAreApart ? result.distance <= reach : result.status == btGjkEpaSolver2::sResults::Penetrating;
}

/// Tries the ground's triangles against a shape, which is posed in the ground's own space.
struct TriangleTouch : btTriangleCallback {
    const btConvexShape& shape;
    btTransform pose;
    bool found = false;

    TriangleTouch(const btConvexShape& shape, const btTransform& pose) : shape(shape), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        if (found) return;
        const btVector3& origin = corners[0];
        btTriangleShape triangle({0, 0, 0}, corners[1] - origin, corners[2] - origin);
        // Bullet would otherwise give the triangle a margin of its own, and shapes would touch the
        // ground from a small way off.
        triangle.setMargin(0);
        found = ConvexShapesTouch(shape, pose, triangle, btTransform(btQuaternion::getIdentity(), origin));
    }
};

bool TouchesGround(const btConvexShape& shape, const btTransform& pose, const GroundShape& ground) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    if (!ground.Reaches(FromBullet(min), FromBullet(max))) return false;
    // With the vector on its left, the basis applies the inverse rotation, which turns world down
    // into the shape's own space. A shape sunk wholly below the surface crosses no triangle, but
    // its lowest point gives it away.
    const btVector3 lowest = pose(shape.localGetSupportingVertex(btVector3(0, -1, 0) * pose.getBasis()));
    if (ground.DepthOf(FromBullet(lowest)) > 0) return true;

    const btVector3 offset = ToBullet(ground.center());
    TriangleTouch touch(shape, btTransform(pose.getBasis(), pose.getOrigin() - offset));
    ground.field().processAllTriangles(&touch, min - offset, max - offset);
    return touch.found;
}

}  // namespace

void ColliderProxy::Refresh(const PhysicsRules& rules) {
    // Read first: a transform reports its next move only once it has been read.
    const Transform& transform = collider.transform();
    const btTransform placed = ToBullet(transform.TransformPoint(collider.center), transform.rotation());

    const Collider::Shape wanted = collider.shape();
    // A terrain collider that found no terrain has no shape, so it tries again at each Refresh.
    const bool isReshaped = !shape() || wanted != measures;
    if (isReshaped) Reshape(wanted);
    // hasNewPlaceInTree stays set, so the layer and the body are still taken up once there is a
    // shape.
    if (!shape()) return;

    if (ground_) ground_->MoveTo(transform.position());
    // Ground follows the position alone; the rotation and collider.center have no effect on it.
    object.setWorldTransform(ground_ ? ToBullet(ground_->center(), {}) : placed);
    shape()->getAabb(pose(), volume.tMins(), volume.tMaxs());

    if (hasNewPlaceInTree) {
        layer = collider.gameObject().layer();
        meets = rules.LayersMeeting(layer);
        JoinBody();
    }
    if (isReshaped || hasNewPlaceInTree) {
        // The solver filters the parts of a body by these.
        shape()->setUserIndex(static_cast<int>(1u << layer));
        shape()->setUserIndex2(static_cast<int>(meets.bits));
        // Comes after JoinBody, so that the body just joined is the one told.
        if (body) body->InvalidateShape();
    }
    hasNewPlaceInTree = false;
}

void ColliderProxy::Reshape(const Collider::Shape& wanted) {
    measures = wanted;
    object.setCollisionShape(MakeShape());
}

btCollisionShape* ColliderProxy::MakeShape() {
    using Kind = Collider::Shape::Kind;
    constexpr float kThinnest = 1e-4f;
    const Vector3 half = glm::max(measures.extents, kThinnest);
    switch (measures.kind) {
        case Kind::Sphere: return &primitive.emplace<btSphereShape>(half.x);
        case Kind::Box: return &primitive.emplace<btBoxShape>(ToBullet(half));
        // The half extents include the round ends, while Bullet wants the length between the
        // centres of those ends: half.x 1 and half.y 0.25 make a radius of 0.25 and a length of
        // 1.5.
        case Kind::CapsuleX: return &primitive.emplace<btCapsuleShapeX>(half.y, 2 * (half.x - half.y));
        case Kind::CapsuleY: return &primitive.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x));
        case Kind::CapsuleZ: return &primitive.emplace<btCapsuleShapeZ>(half.x, 2 * (half.z - half.x));
        case Kind::Terrain: break;
    }
    ground_ = GroundShape::Of(collider.gameObject());
    return ground_ ? &ground_->field() : nullptr;
}

void ColliderProxy::JoinBody() {
    const Ref<Rigidbody> rigidbody = ground_ ? nullptr : collider.attachedRigidbody();
    BodyProxy* wanted = rigidbody && rigidbody->isActiveAndEnabled() ? rigidbody->proxy.get() : nullptr;
    const bool isAbove = wanted && &rigidbody->gameObject() != &collider.gameObject();
    bodyObjectAbove = isAbove ? &rigidbody->gameObject() : nullptr;
    if (wanted == body) return;
    LeaveBody();
    body = wanted;
    if (body) body->Add(*this);
}

void ColliderProxy::LeaveBody() {
    if (body) body->Remove(*this);
    body = nullptr;
}

bool ColliderProxy::isDynamic() const { return body && !body->rigidbody.isKinematic; }

bool ColliderProxy::Touches(const ColliderProxy& other) const {
    // convex() is an unchecked cast, so ground must not get there: it takes the other's shape
    // instead, and two grounds never touch.
    if (other.ground_) return !ground_ && other.Touches(convex(), pose());
    return Touches(other.convex(), other.pose());
}

bool ColliderProxy::Touches(const btConvexShape& other, const btTransform& otherPose) const {
    return ground_ ? TouchesGround(other, otherPose, *ground_) : ConvexShapesTouch(convex(), pose(), other, otherPose);
}

bool ColliderProxy::Contains(Vector3 point) const {
    if (ground_) return ground_->DepthOf(point) > 0;
    return ConvexShapesTouch(convex(), pose(), btSphereShape(0), ToBullet(point, {}));
}

// Rebuilds the list only when the fingerprint changes. The result refers to the same vector each
// time, so a later call may change it under a caller that still holds it.
const std::vector<ColliderProxy::Listener>& ColliderProxy::triggerListeners() {
    std::uint64_t fingerprint = 0;
    ForEachListeningObject([&](const GameObject& listening) {
        const auto components = listening.components();
        // By handle: a new component may well get the address of one that has gone.
        const Handle newest = components.back()->handle();
        for (const std::uint64_t part :
             {components.size(), std::size_t{newest.index}, std::size_t{newest.generation}}) {
            // Count and newest handle are enough as long as components are appended: a removal
            // lowers the count, and an addition that makes up for it brings a new last handle.
            fingerprint = fingerprint * 1'000'003 + part;
        }
    });
    if (fingerprint == listenersFingerprint) return listeners;

    listenersFingerprint = fingerprint;
    listeners.clear();
    ForEachListeningObject([&](const GameObject& listening) {
        for (const auto& component : listening.components()) {
            if (auto* hooks = dynamic_cast<TriggerListener*>(component.get())) listeners.push_back({*component, hooks});
        }
    });
    return listeners;
}

}  // namespace reef
