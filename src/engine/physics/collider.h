#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace reef {

class ColliderProxy;
class Rigidbody;

/// A shape that rays hit and bodies meet. It belongs to the nearest `Rigidbody` on or above its object, and without
/// one is part of the scenery. A change of its measures shows when it next moves or is enabled.
class Collider : public Component {
public:
    /// The collider's measures in the world, with the object's scale applied.
    struct Shape {
        enum class Kind { Sphere, Box, CapsuleX, CapsuleY, CapsuleZ, Terrain };

        Kind kind = Kind::Sphere;
        /// Half its size along each of its own axes.
        Vector3 extents;

        bool operator==(const Shape&) const = default;
    };

    /// A trigger stops nothing, and reports what it touches.
    bool isTrigger = false;
    Vector3 center;

    ~Collider() override;

    virtual Shape shape() const = 0;
    /// In the world; also while it is disabled.
    virtual Bounds bounds() const;
    Vector3 ClosestPointOnBounds(Vector3 point) const;
    Ref<Rigidbody> attachedRigidbody() const;

    DESCRIBE(Collider, FIELDS(isTrigger, center), PROPERTIES(bounds))

protected:
    Collider();

private:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    void TransformMoved() override;
    void HierarchyChanged() override;

    std::unique_ptr<ColliderProxy> proxy;
};

/// A ball, which takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape shape() const override;

    DESCRIBE(SphereCollider, FIELDS(radius), AT_LEAST(radius, 0))
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    Vector3 size{1};

    Shape shape() const override;

    DESCRIBE(BoxCollider, FIELDS(size), AT_LEAST(size, 0))
};

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Axis direction = Axis::Y;

    Shape shape() const override;

    DESCRIBE(CapsuleCollider, FIELDS(radius, height, direction), AT_LEAST(radius, 0), AT_LEAST(height, 0))
};

/// The ground of the `Terrain` on the same object.
class TerrainCollider : public Collider {
public:
    Shape shape() const override;
    Bounds bounds() const override;

    DESCRIBE(TerrainCollider)
};

}  // namespace reef
