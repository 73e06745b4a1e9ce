#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/physics/collider.h"

namespace reef {

/// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    /// Of the collider's body when it has one, else the collider's own.
    Transform& transform() const;
};

/// Whether a query sees triggers.
enum class Triggers { Include, Ignore };

/// Questions about the enabled colliders, as their transforms stand now. A ray does not hit a collider that it
/// starts in, and its direction need not be a unit vector.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// All but "IgnoreRaycast".
    static LayerMask DefaultRayLayers();
    static Vector3 gravity();

    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                             LayerMask layers = DefaultRayLayers(),
                                             Triggers triggers = Triggers::Include);
    static std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = DefaultRayLayers(),
                                              Triggers triggers = Triggers::Include);
    /// One hit for each collider on the way, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                              LayerMask layers = DefaultRayLayers(),
                                              Triggers triggers = Triggers::Include);
    /// All that touch the sphere, in the order in which they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All(),
                                                    Triggers triggers = Triggers::Include);
};

}  // namespace reef
