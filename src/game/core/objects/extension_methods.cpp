/*
 * Answers small questions about numbers and scene objects without keeping any state. Both
 * line-of-sight tests go through one ray cast and differ in offset and reach; the facing tests
 * compare either a cosine or an angle in degrees.
 */
#include "game/core/objects/extension_methods.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

bool RayReaches(const Transform& from, const Transform& target, Vector3 offset, float distance) {
    const auto hit = Physics::Raycast({from.position(), target.position() + offset - from.position()}, distance);
    // The hit has to be the target's own transform: a hit on another object, even a child of the
    // target, counts as blocked, and so does no hit at all.
    return hit && &hit->transform() == &target;
}

}  // namespace

float ExtensionMethods::Round(float f, int decimals, MidpointRounding rounding) {
    const double scale = std::pow(10.0, decimals);
    // `nearbyint` follows the current rounding mode, by default to even, while `round` sends
    // halves away from zero: 2.5 with 0 decimals gives 2 or 3.
    const double whole = rounding == MidpointRounding::ToEven ? std::nearbyint(f * scale) : std::round(f * scale);
    return static_cast<float>(whole / scale);
}

// -1.239 becomes -1.23, not -1.24.
float ExtensionMethods::Truncate(float f) { return std::trunc(f * 100) / 100; }

bool ExtensionMethods::IsFacingTarget(Ref<Transform> transform, Ref<Transform> target, float dot_threshold) {
    // Normalized so that distance plays no part: a threshold of 0.5 accepts targets less than 60
    // degrees off.
    return Dot(transform->forward(), Normalized(target->position() - transform->position())) > dot_threshold;
}

bool ExtensionMethods::IsFacingTarget(Ref<Transform> transform, Ref<Transform> target, int angleThreshold) {
    return Angle(transform->forward(), target->position() - transform->position()) < static_cast<float>(angleThreshold);
}

bool ExtensionMethods::HasLineOfSight(Ref<Transform> transform, Ref<Transform> target, Vector3 offset) {
    return RayReaches(*transform, *target, offset, Physics::kUnlimited);
}

bool ExtensionMethods::HasLineOfSight(Ref<Transform> transform, Ref<Transform> target, LayerMask, float distance) {
    return transform && target && RayReaches(*transform, *target, {}, distance);
}

bool ExtensionMethods::TryGetComponent(const SceneEntity& object, const TypeInfo& type, Ref<Component>& component) {
    // Overwritten in either case, so the caller's earlier reference is gone even when the answer
    // is false.
    component = object.GetComponent(type);
    return static_cast<bool>(component);
}

bool ExtensionMethods::IsVisibleFrom(Ref<Renderer> renderer, Ref<Camera> camera) {
    return camera && camera->Sees(renderer->bounds());
}

void ExtensionMethods::SetColor(Ref<Image> image, Color color) { image->color = color; }

}  // namespace reef
