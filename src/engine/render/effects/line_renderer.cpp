/*
 * Builds a strip of quads along a path, each point widened sideways so that the band faces the
 * camera. The base class draws whatever `Path` returns; a line returns its fixed points, while a
 * trail records its object's positions in `LateUpdate`. The trail's points and times are parallel
 * lists and must grow and shrink together.
 */
#include "engine/render/effects/line_renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/passes/draw_list.h"

namespace reef {

REGISTER(RibbonRenderer, LineRenderer, TrailRenderer)

Bounds RibbonRenderer::bounds() const {
    const std::span<const Vector3> path = Path();
    Vector3 min = path.empty() ? transform().position() : path.front();
    Vector3 max = min;
    for (const Vector3& point : path) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const float margin = std::max(startWidth, endWidth) / 2;
    return Bounds::Between(min - margin, max + margin);
}

void RibbonRenderer::Submit(DrawList& list) {
    const std::span<const Vector3> path = Path();
    if (path.size() < 2 || !list.CanSee(bounds())) return;
    const Color tint = sharedMaterial ? sharedMaterial->color : Color::white;
    const std::size_t last = path.size() - 1;
    EffectVertex left;
    EffectVertex right;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Runs from the previous point to the next, so that neighbouring quads share an edge at a
        // bend; at either end it is the single segment there.
        const Vector3 heading = path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1];
        const Vector3 side =
            Normalized(Cross(heading, path[i] - list.view().position)) * Lerp(startWidth, endWidth, along) / 2.0f;
        const Color paint = Premultiplied(tint * color.Evaluate(along), glow) * list.ambience().Visibility(path[i]);
        const EffectVertex nextLeft{path[i] - side, paint, {-1, 0}};
        const EffectVertex nextRight{path[i] + side, paint, {1, 0}};
        if (i > 0) list.AddQuad({left, right, nextRight, nextLeft});
        left = nextLeft;
        right = nextRight;
    }
}

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

void TrailRenderer::LateUpdate() {
    const Vector3 here = transform().position();
    // Inserting a new head freezes the old one as the second point. Until the head is far enough
    // from that, it is only moved, so a slow object does not pile up points.
    if (points.size() < 2 || Distance(points[0], points[1]) >= minVertexDistance) {
        points.insert(points.begin(), here);
        times.insert(times.begin(), 0);
    }
    points.front() = here;
    times.front() = Clock::time();
    // The head stays whatever its age, as the next update reads on from it.
    while (times.size() > 1 && times.back() < Clock::time() - time) {
        points.pop_back();
        times.pop_back();
    }
}

void TrailRenderer::Disabled() {
    Drawable::Disabled();
    // Otherwise a trail enabled again elsewhere would stretch a band from its old place.
    Clear();
}

}  // namespace reef
