/*
 * Turns the description of one part into triangles, without normals, which are left to the caller.
 * Apart from the panel, a shape becomes a row of rings from `RingsOf`, and `Loft` walks along
 * them, writing vertices with `AddLoop` and filling the stretch between two rings with `Join`. No
 * caps are made, so an end is closed only where its ring shrinks to a point.
 */
#include "engine/render/models/part_shapes.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace reef {
namespace {

/// An oval: its centre, and its two half axes.
struct Ring {
    Vector3 center;
    Vector3 first;
    Vector3 second;

    // Both axes must vanish, so a flat ring still counts as one. The tolerance catches the top
    // pole of a ball, where the sine of `kPi` is not quite 0 in floats.
    bool IsPoint() const { return Length(first) + Length(second) < 1e-5f; }
};

/// The points with `steps - 1` more on a smooth curve between each two.
std::vector<Vector4> Refine(const std::vector<Vector4>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    // Past either end, the end point stands in for the neighbour that the curve needs.
    const auto at = [&](int i) { return points[Clamp(i, 0, last)]; };
    std::vector<Vector4> refined;
    for (int i = 0; i < last; ++i) {
        // The given points stay in, `steps` apart: 3 points in 4 steps make 9, with the given ones
        // at 0, 4 and 8. `Loft` relies on this to place its bands.
        refined.push_back(points[i]);
        for (int step = 1; step < steps; ++step) {
            refined.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / float(steps)));
        }
    }
    refined.push_back(points.back());
    return refined;
}

std::vector<Ring> TubeRings(const std::vector<Vector4>& path) {
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Ring> rings;
    // Each ring is the last one tipped onto the path, so that the tube does not twist.
    Quaternion frame;
    for (int i = 0; i <= last; ++i) {
        // From the neighbour before to the one after, so a ring at a bend halves the corner; at
        // the ends, along the one stretch there is.
        const Vector3 heading(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        frame = FromToRotation(frame * kForward, heading) * frame;
        rings.push_back({Vector3(path[i]), frame * kUp * path[i].w, frame * kRight * path[i].w});
    }
    return rings;
}

std::vector<Ring> BallRings(int sides) {
    // 8 sides give 5 stretches. With fewer than 2, both rings would be poles and there would be
    // nothing to join.
    const int stretches = std::max(sides * 2 / 3, 2);
    std::vector<Ring> rings;
    for (int i = 0; i <= stretches; ++i) {
        const float angle = kPi * float(i) / float(stretches);
        const float radius = std::sin(angle) / 2;
        rings.push_back({kUp * -std::cos(angle) / 2.0f, kForward * radius, kRight * radius});
    }
    return rings;
}

std::vector<Ring> RingsOf(const ModelPart& part, int sides, int steps) {
    if (part.shape == PartShape::Ellipsoid) return BallRings(sides);
    // The second ring has no axes, which makes it the tip.
    if (part.shape == PartShape::Cone) return {{{}, kForward / 2.0f, kRight / 2.0f}, {kUp}};

    const std::vector<Vector4> points = Refine(part.points, steps);
    if (part.shape == PartShape::Tube) return TubeRings(points);
    std::vector<Ring> rings;
    for (const Vector4& p : points) {
        if (part.shape == PartShape::Body) {
            rings.push_back({{0, p.w, p.x}, kUp * p.z, kRight * p.y});
        } else {
            // A rib from z = 0.6 to -0.2 has its centre at 0.2 and a half axis of 0.4.
            rings.push_back({{0, p.x, (p.y + p.z) / 2}, kForward * (p.y - p.z) / 2.0f, kRight * p.w});
        }
    }
    return rings;
}

/// The vertices of a ring within a mesh: a single one where the ring has shrunk to a point.
struct Loop {
    std::uint32_t start = 0;
    std::uint32_t count = 0;

    // Wraps round: in a loop of 8, side 8 is vertex 0 again, and a loop of one gives its single
    // vertex for any side.
    std::uint32_t operator[](int side) const { return start + side % count; }
};

Loop AddLoop(Mesh& mesh, const Ring& ring, int sides, Color color, float along) {
    const Loop loop{static_cast<std::uint32_t>(mesh.vertices.size()), ring.IsPoint() ? 1u : sides};
    for (std::uint32_t side = 0; side < loop.count; ++side) {
        const float around = float(side) / float(sides);
        const Vector3 offset = ring.first * std::cos(2 * kPi * around) + ring.second * std::sin(2 * kPi * around);
        mesh.vertices.push_back({.position = ring.center + offset, .color = color, .uv = {around, along}});
    }
    return loop;
}

void Join(Mesh& mesh, Loop from, Loop to, int sides) {
    if (sides == 2) {
        // The two faces of a sheet are the same triangles, so that they stay together when it bends.
        for (const int flip : {0, 1}) {
            if (from.count > 1) mesh.AddTriangle(from[flip], from[1 - flip], to[0]);
            if (to.count > 1) mesh.AddTriangle(from[1], to[1 - flip], to[flip]);
        }
        return;
    }
    for (int side = 0; side < sides; ++side) {
        // A stretch is two triangles for each side. Where one end is a point, the triangle with
        // two corners there would have no area, and is left out.
        if (from.count > 1) mesh.AddTriangle(from[side], from[side + 1], to[side]);
        if (to.count > 1) mesh.AddTriangle(from[side + 1], to[side + 1], to[side]);
    }
}

/// Whether joining the rings in their order gives triangles that face inward.
bool RunsBackward(const std::vector<Ring>& rings) {
    // Sums a signed measure of volume, of which only the sign counts: the way a ring faces, times
    // its size, against the step to the next. So points may be listed from either end.
    float volume = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const Ring& a = rings[i - 1];
        const Ring& b = rings[i];
        volume += Dot(Cross(a.first, a.second) + Cross(b.first, b.second), b.center - a.center);
    }
    return volume < 0;
}

Mesh Loft(const ModelPart& part, const std::vector<Ring>& rings, int sides, int steps) {
    const auto stretches = static_cast<int>(rings.size()) - 1;
    Mesh mesh;
    const auto addLoop = [&](int ring, int stretch) {
        const float along = float(ring) / float(stretches);
        Color color = part.blend.keys.empty() ? part.color : part.blend.Evaluate(along);
        // With 3 bands and 4 steps, stretches 0 to 3 take band 0, 4 to 7 band 1, and stretch 12
        // starts over with band 0.
        if (!part.bands.empty()) color = part.bands[stretch / steps % part.bands.size()];
        return AddLoop(mesh, rings[ring], sides, color, along);
    };
    Loop from;
    for (int i = 0; i < stretches; ++i) {
        // Where a new band begins, the ring is written a second time in the new colour; sharing
        // its vertices would blur the edge. Elsewhere the stretches share them.
        if (i == 0 || (!part.bands.empty() && i % steps == 0)) from = addLoop(i, i);
        const Loop to = addLoop(i + 1, i);
        Join(mesh, from, to, sides);
        from = to;
    }
    if (RunsBackward(rings)) mesh.TurnInsideOut();
    return mesh;
}

Mesh Panel(Color color) {
    Mesh mesh;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.vertices.push_back({.position = {uv - 0.5f, 0}, .color = color, .uv = uv});
    }
    // In this order the front faces -Z.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace

Mesh BuildShape(const ModelPart& part, Detail detail) {
    if (part.shape == PartShape::Panel) return Panel(part.color);
    const bool isFull = detail == Detail::Full;
    // Two thirds of the sides, but no fewer than 4, or 6 if faceted, unless the part itself has
    // fewer: 8 become 5, or 6 if faceted, and a sheet keeps its 2.
    const int sides = isFull ? part.sides : std::max(part.sides * 2 / 3, std::min(part.sides, part.faceted ? 6 : 4));
    // Shapes without points are not refined, so their bands must count single stretches.
    const int steps = isFull && HasPoints(part.shape) ? part.steps : 1;
    return Loft(part, RingsOf(part, sides, steps), sides, steps);
}

}  // namespace reef
