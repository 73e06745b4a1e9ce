#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/passes/draw_list.h"

namespace reef {
namespace {

/// Faster than this, in units a second, it has been put somewhere else and has not swum there.
constexpr float kFastestSwim = 30;
/// The share of the way to a new lean that is covered in a second.
constexpr float kLeanRate = 6;
constexpr float kMostLean = 1.5f;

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
    if (!list.CanSee(transform().position(), radius)) return;
    list.AddModel(*model, radius,
                  {.localToWorld = transform().localToWorld(), .material = sharedMaterial.Get(), .flex = Flex()});
}

Vector3 MeshRenderer::Flex() { return {}; }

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
