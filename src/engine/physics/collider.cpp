/*
 * Measures colliders in world space and passes their changes on to the physics world. Each kind's
 * shape() gives half extents with the scale applied, from which Collider::bounds() makes a box
 * along the world's axes; the terrain takes its bounds from its ground instead. The component
 * hooks report through a proxy that first comes with Enabled(), so until then the others have
 * nothing to tell.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/physics_world.h"

namespace reef {

REGISTER(Collider, SphereCollider, BoxCollider, CapsuleCollider, TerrainCollider)

Collider::Collider() = default;
// Stands here because the header only declares ColliderProxy, and unique_ptr needs the whole type
// to delete one.
Collider::~Collider() = default;

Bounds Collider::bounds() const {
    const auto [kind, extents] = shape();
    const Vector3 middle = transform().TransformPoint(center);
    // Spheres and capsules are a core, which turns, with a skin of even thickness.
    const float skin = kind == Shape::Kind::Box ? 0 : std::min({extents.x, extents.y, extents.z});
    const glm::mat3 axes = glm::mat3_cast(transform().rotation());

    Vector3 reach(skin);
    // Sums how far each turned half axis reaches along the world's axes. A capsule with extents
    // (0.5, 1, 0.5) has a skin of 0.5 and a core of (0, 0.5, 0): upright it reaches (0.5, 1, 0.5),
    // lying along X (1, 0.5, 0.5).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * (extents[axis] - skin);
    return {middle, reach};
}

Vector3 Collider::ClosestPointOnBounds(Vector3 point) const {
    const Bounds box = bounds();
    return glm::clamp(point, box.min(), box.max());
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::Enabled() {
    // First, since faulty rules throw here: with a proxy, hooks that must not throw would ask for the world again.
    PhysicsWorld& world = Service<PhysicsWorld>();
    // Disabling keeps the proxy, so a collider that is enabled again goes on with the same one.
    if (!proxy) proxy = std::make_unique<ColliderProxy>(*this);
    world.Add(*proxy);
}

void Collider::Disabled() {
    if (proxy) Service<PhysicsWorld>().Remove(*proxy);
}

void Collider::Destroyed() {
    if (proxy) Service<PhysicsWorld>().NoteDestruction(*proxy);
}

void Collider::TransformMoved() {
    if (proxy) Service<PhysicsWorld>().NoteMove(*proxy);
}

void Collider::HierarchyChanged() {
    if (proxy) proxy->hasNewPlaceInTree = true;
    TransformMoved();
}

Collider::Shape SphereCollider::shape() const {
    const Vector3 scale = glm::abs(transform().worldScale());
    return {Shape::Kind::Sphere, Vector3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

Collider::Shape BoxCollider::shape() const {
    return {Shape::Kind::Box, glm::abs(size * transform().worldScale()) / 2.0f};
}

Collider::Shape CapsuleCollider::shape() const {
    constexpr Shape::Kind kKinds[] = {Shape::Kind::CapsuleX, Shape::Kind::CapsuleY, Shape::Kind::CapsuleZ};
    const int along = static_cast<int>(direction);
    const Vector3 scale = glm::abs(transform().worldScale());

    // The larger scale across the axis widens the radius. With radius 0.5, height 2 along Y and
    // scale (1, 3, 2) the extents are (1, 3, 1).
    Vector3 extents(std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]));
    // A height below the diameter leaves a ball, never a capsule shorter than it is wide.
    extents[along] = std::max(extents[along], height * scale[along] / 2);
    return {kKinds[along], extents};
}

Collider::Shape TerrainCollider::shape() const { return {Shape::Kind::Terrain}; }

Bounds TerrainCollider::bounds() const { return GroundShape::BoundsOf(gameObject()); }

}  // namespace reef
