/*
 * Builds a model's full and coarse meshes from its parts on first use. `BuildPart` roughens,
 * places and shades the copies of a part before any mirroring, `ApplyFlex` then records how they
 * move, and `BuildModel` gathers the results. Shading must follow placing, because it works out
 * normals from the final positions.
 */
#include "engine/render/models/model.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/noise.hpp>

#include "engine/render/models/part_shapes.h"

namespace reef {
namespace {

/// Degrees by which the copies of a part lean at the greatest variety.
constexpr float kMostTilt = 35;
/// Half the width of the blend from flank to belly, in the units of the belly line.
constexpr float kBellyBlend = 0.12f;

void Roughen(Mesh& mesh, float roughness, RandomSource& random) {
    const Bounds bounds = mesh.MeasureBounds();
    const Vector3 seed = random.InsideUnitSphere() * 100.0f;
    for (MeshVertex& vertex : mesh.vertices) {
        const Vector3 outward = vertex.position - bounds.center;
        // The noise depends on the place alone, so doubled vertices stay together, and it is
        // scaled to the part's size.
        vertex.position += outward * roughness * glm::simplex(seed + outward * Ratio(2, Length(bounds.extents)));
    }
}

void Place(Mesh& mesh, const ModelPart& part, int copy, RandomSource& random) {
    const Repetition& repeat = part.repeat;
    const auto count = static_cast<float>(copy);
    const Vector3 scale = part.scale * (1 - repeat.variety * random.Value());
    const Quaternion rotation = Euler(part.rotation) * Euler(random.InsideUnitSphere() * kMostTilt * repeat.variety);
    const Quaternion turn = Euler(repeat.turn * count);
    for (MeshVertex& vertex : mesh.vertices) {
        // The tilt is about the part's own origin, the turn about the model's. With a turn of 90
        // degrees, copy 0 stays put and copy 2 is turned by 180.
        vertex.position = turn * (rotation * (vertex.position * scale) + part.position + repeat.shift * count);
    }
}

void Shade(Mesh& mesh, const ModelPart& part) {
    mesh.SmoothNormals();
    for (MeshVertex& vertex : mesh.vertices) {
        // Both faces of a sheet share their vertices, and take the light from above alike.
        if (IsSheet(part)) vertex.normal = kUp;
        if (part.belly) {
            // With the line at -0.2, a normal whose y is -0.32 gets the belly colour, -0.2 an even
            // mix and -0.08 the part's own.
            const float flank = InverseLerp(-kBellyBlend, kBellyBlend, vertex.normal.y - part.bellyLine);
            vertex.color = Lerp(*part.belly, vertex.color, flank);
        }
        // After the blend, which mixes alpha too.
        vertex.color.a = part.glow;
    }
    // Last, so that the belly is blended by the smooth normals.
    if (part.faceted) mesh.Facet();
}

Mesh MirrorImage(Mesh mesh) {
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position.x = -vertex.position.x;
        vertex.normal.x = -vertex.normal.x;
    }
    // A reflection leaves the triangles facing inward.
    mesh.TurnInsideOut();
    return mesh;
}

void ApplyFlex(Mesh& mesh, std::span<const Flexure> flexures) {
    for (const Flexure& flexure : flexures) {
        for (MeshVertex& vertex : mesh.vertices) {
            Vector3 point = vertex.position;
            if (flexure.mirrored) point.x = std::abs(point.x);
            const float along = InverseLerp(flexure.from, flexure.to, Dot(point, flexure.axis));
            // Half way along, a swing of 2 moves a vertex by 0.5, as it grows with the square,
            // while a lag of 1 gives an even 0.5.
            vertex.flex += Vector4(flexure.swing * along * along, flexure.lag * along);
        }
    }
}

Mesh BuildPart(const ModelPart& part, Detail detail, RandomSource random) {
    const Mesh shape = BuildShape(part, detail);
    Mesh copies;
    for (int copy = 0; copy < part.repeat.count; ++copy) {
        Mesh mesh = shape;
        if (part.roughness > 0) Roughen(mesh, part.roughness, random);
        Place(mesh, part, copy, random);
        Shade(mesh, part);
        copies.Append(mesh);
    }
    if (part.mirrored) copies.Append(MirrorImage(copies));
    return copies;
}

Mesh BuildModel(const Model& model, Detail detail) {
    Mesh whole;
    std::uint64_t seed = 0;
    for (const ModelPart& part : model.parts) {
        // Seeded before the skip, so that leaving out a fine part does not change the random
        // shapes of the parts after it.
        const RandomSource random(++seed);
        if (part.fine && detail == Detail::Coarse) continue;
        Mesh mesh = BuildPart(part, detail, random);
        ApplyFlex(mesh, part.flex.empty() ? model.flex : part.flex);
        whole.Append(mesh);
    }
    return whole;
}

}  // namespace

REGISTER(Flexure, Repetition, ModelPart, Model)

Mesh& Model::mesh(Detail detail) {
    if (!isBuilt) Build();
    return detail == Detail::Full ? full : coarse;
}

Bounds Model::bounds() {
    if (!isBuilt) Build();
    return bounds_;
}

void Model::Loaded() {
    for (const ModelPart& part : parts) {
        const auto number = &part - parts.data() + 1;
        // `Refine` reads the last point without asking whether there is one, and a single point
        // leaves no stretch to join.
        if (HasPoints(part.shape) && part.points.size() < 2) {
            throw std::invalid_argument(fmt::format("part {} needs at least two points", number));
        }
    }
}

void Model::Build() {
    full = BuildModel(*this, Detail::Full);
    coarse = BuildModel(*this, Detail::Coarse);
    bounds_ = full.MeasureBounds();
    for (const MeshVertex& vertex : full.vertices) {
        // At full stroke, a vertex 2 from the origin with a swing of 0.5 may reach 2.5.
        radius_ = std::max(radius_, Length(vertex.position) + Length(Vector3(vertex.flex)));
    }
    isBuilt = true;
}

}  // namespace reef
