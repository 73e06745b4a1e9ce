#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/sea/terrain.h"

namespace reef {
namespace {

/// Faster than this, in units a second, it has been put somewhere else and has not swum there.
constexpr float kFastestSwim = 30;
/// The share of the way to a new lean that is covered in a second.
constexpr float kLeanRate = 6;
constexpr float kMostLean = 1.5f;

constexpr Color kShadowColor{0, 0.12f, 0.25f, 0.6f};
/// The height above the ground at which a shadow has faded away.
constexpr float kShadowReach = 16;
constexpr float kShadowLift = 0.15f;

}  // namespace

REGISTER(MeshRenderer, SkinnedMeshRenderer)

Bounds MeshRenderer::bounds() const {
    if (!model) return {transform().position()};
    const Bounds local = model->bounds();
    const Matrix4 matrix = transform().localToWorld();
    Vector3 extents;
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(matrix[axis])) * local.extents[axis];
    return {transform().TransformPoint(local.center), extents};
}

void MeshRenderer::Submit(DrawList& list) {
    if (!model) return;
    const Vector3 scale = glm::abs(transform().worldScale());
    const float radius = model->radius() * std::max({scale.x, scale.y, scale.z});
    if (shadowSize.x > 0) SubmitShadow(list, shadowSize * Vector2(scale.x, scale.z));
    if (!list.CanSee(transform().position(), radius)) return;
    list.AddModel(*model, radius,
                  {.localToWorld = transform().localToWorld(), .material = sharedMaterial.Get(), .flex = Flex()});
}

Vector3 MeshRenderer::Flex() { return {}; }

void MeshRenderer::SubmitShadow(DrawList& list, Vector2 size) const {
    const Ref<Terrain> terrain = Terrain::Active();
    if (!terrain) return;
    const auto onGround = [&](Vector3 p) { return Vector3(p.x, terrain->SampleHeight(p) + kShadowLift, p.z); };
    const Vector3 center = onGround(transform().position());
    const float nearness = InverseLerp(kShadowReach, 0, transform().position().y - center.y);
    if (nearness <= 0 || !list.CanSee(center, Length(size))) return;

    const Color shade = Premultiplied(kShadowColor, 0) * (nearness * list.ambience().Visibility(center));
    const Vector3 ahead = Normalized(ProjectOnPlane(transform().forward(), kUp));
    const auto corner = [&](float x, float z) {
        return EffectVertex{
            onGround(center + (Cross(kUp, ahead) * size.x * x + ahead * size.y * z) / 2.0f), shade, {x, z}};
    };
    // In quarters, to follow the ground.
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) list.AddQuad({corner(0, 0), corner(x, 0), corner(x, z), corner(0, z)});
    }
}

// It runs only for what is seen, so a creature out of sight costs nothing.
Vector3 SkinnedMeshRenderer::Flex() {
    const float elapsed = Clock::time() - lastTime;
    if (lastTime < 0) {
        // The golden ratio spreads neighbours evenly over the beat.
        beats = Repeat(static_cast<float>(gameObject().instanceId() % 1024) * std::numbers::phi_v<float>, 1);
    } else if (elapsed > 0) {
        const float travelled = std::min(Distance(transform().position(), lastPosition), kFastestSwim * elapsed);
        beats = Repeat(beats + restingBeat * elapsed + beatsPerUnit * travelled, 1);
        const float quarterTurns = -std::asin(Clamp(Dot(lastForward, transform().right()), -1.0f, 1.0f)) / (kPi / 2);
        lean = Lerp(lean, Clamp(bendPerTurn * quarterTurns / elapsed, -kMostLean, kMostLean), kLeanRate * elapsed);
    }
    lastTime = Clock::time();
    lastPosition = transform().position();
    lastForward = transform().forward();
    return {beats * 2 * kPi, stroke, bend + lean};
}

}  // namespace reef
