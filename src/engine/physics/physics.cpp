/*
 * Answers ray and sphere queries in two stages: the world's collider index yields candidates by
 * layer and volume, then the real shape is tested. The ray queries share Cast() and differ in what
 * they do with a hit: Raycast() shortens the ray to it, RaycastAll() collects and sorts. Both
 * stages measure distance along a unit direction, so a hit's distance is in world units whatever
 * the length of the direction passed in.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/physics_world.h"

namespace reef {
namespace {

// The layer is checked here too, against the proxy's own layer, whatever the index has sorted out
// before.
bool IsWanted(const ColliderProxy& proxy, LayerMask layers, Triggers triggers) {
    return layers.Contains(proxy.layer) && (triggers == Triggers::Include || !proxy.collider.isTrigger);
}

/// Bullet gets only the stretch near the collider: over a long ray it would lose its precision.
std::optional<RaycastHit> CastAt(ColliderProxy& proxy, const Ray& ray, ColliderIndex::Span span) {
    // The ground reaches down without end, beyond its bounds.
    if ((span.from == 0 || proxy.ground()) && proxy.Contains(ray.origin)) return std::nullopt;

    const btTransform from = ToBullet(ray.PointAt(span.from), {});
    const btTransform to = ToBullet(ray.PointAt(span.to), {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &proxy.object, proxy.shape(), proxy.pose(), result);
    if (!result.hasHit()) return std::nullopt;

    // Bullet's fraction counts within the span, not the whole ray: 0.25 of a span from 40 to 44 is
    // a distance of 41.
    const float distance = Lerp(span.from, span.to, result.m_closestHitFraction);
    return RaycastHit{proxy.collider, ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

/// `onHit` may shorten `length`.
template <class OnHit>
void Cast(const Ray& ray, const float& length, LayerMask layers, Triggers triggers, OnHit onHit) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // One sum tests both vectors, as an infinity or NaN in either one carries over. Without a
    // direction there is no ray, and so no hit.
    if (unit.direction == Vector3() || !IsFinite(unit.origin + unit.direction)) return;

    const auto& index = Service<PhysicsWorld>().index();
    index.ForEachAlong(unit, length, layers, [&](ColliderProxy& proxy, ColliderIndex::Span span) {
        if (!IsWanted(proxy, layers, triggers)) return;
        if (const auto hit = CastAt(proxy, unit, span)) onHit(*hit);
    });
}

}  // namespace

Transform& RaycastHit::transform() const {
    // Looked up when asked, not when the ray was cast, so it follows a collider that has since
    // changed its body.
    const Ref<Rigidbody> body = collider->attachedRigidbody();
    return body ? body->transform() : collider->transform();
}

LayerMask Physics::DefaultRayLayers() {
    const int ignored = LayerNamed("IgnoreRaycast");
    // A project without that layer name gets a negative number, which must not be shifted by. Were
    // it layer 2, the mask would be all bits but 4.
    return ignored < 0 ? LayerMask::All() : ~LayerMask{1u << ignored};
}

Vector3 Physics::gravity() { return Service<PhysicsWorld>().rules().gravity; }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::optional<RaycastHit> nearest;
    Cast(ray, maxDistance, layers, triggers, [&](const RaycastHit& hit) {
        nearest = hit;
        // Cast() holds this very variable by reference, so the search goes on with a shorter ray.
        // That is why the line above can replace the earlier hit without comparing distances.
        maxDistance = hit.distance;
    });
    return nearest;
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers, Triggers triggers) {
    // The direction has the length of the whole way, but Cast() makes it a unit vector, so the
    // distance is passed as the limit. Two equal points hit nothing.
    return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::vector<RaycastHit> hits;
    Cast(ray, maxDistance, layers, triggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers) {
    // Written as a negation so that a radius of NaN is turned away as well; a radius of 0 passes.
    if (!IsFinite(center) || !(radius >= 0)) return {};
    const btSphereShape sphere(radius);
    const btTransform pose = ToBullet(center, {});

    std::vector<ColliderProxy*> touched;
    Service<PhysicsWorld>().index().ForEachIn(btDbvtVolume::FromCR(pose.getOrigin(), radius), layers,
                                              [&](ColliderProxy& proxy) {
                                                  // The exact test comes last, as it costs the most.
                                                  if (IsWanted(proxy, layers, triggers) && proxy.Touches(sphere, pose))
                                                      touched.push_back(&proxy);
                                              });
    // The order in which the index finds them hangs on its trees; serials make the result
    // repeatable.
    std::ranges::sort(touched, {}, &ColliderProxy::serial);

    std::vector<Ref<Collider>> colliders;
    colliders.reserve(touched.size());
    for (ColliderProxy* proxy : touched) colliders.emplace_back(proxy->collider);
    return colliders;
}

}  // namespace reef
