/*
 * Cuts a terrain's grid into square chunks and builds two meshes for each up front, one from every
 * height and one from every second height. Each draw then picks between the two by distance, chunk
 * by chunk, so neighbours can differ in detail. The vertices are relative to the terrain's object,
 * so moving it needs no new meshes.
 */
#include "engine/render/sea/terrain_mesh.h"

#include "engine/render/passes/draw_list.h"
#include "engine/render/sea/landscape_noise.h"
#include "engine/render/sea/terrain.h"

namespace reef {
namespace {

constexpr int kChunkCells = 8;
/// Beyond these distances a chunk has a quarter of its triangles.
constexpr float kCoarseInWater = 45;
constexpr float kCoarseInAir = 150;
constexpr float kSkirtDepth = 2;
constexpr float kPatchWidth = 22;

MeshVertex GroundVertex(const Terrain& terrain, int column, int row) {
    const Vector3 point = terrain.GridPoint(column, row);
    // The normal comes from the whole terrain rather than from the chunk, so chunks that share an
    // edge are lit alike along it.
    const Vector3 normal = terrain.SampleNormal(terrain.transform().position() + point);
    const Vector2 place(point.x, point.z);
    const float mottle = LandscapeNoise(place, kPatchWidth / 4, terrain.seed);
    const float patch = InverseLerp(0.25f, 0.6f, LandscapeNoise(place, kPatchWidth, terrain.seed) + mottle / 4);
    // With no mottle, ground up to about 35 degrees steep shows no cliff, and from about 52
    // degrees it is all cliff.
    const float cliff = InverseLerp(0.82f, 0.62f, normal.y + mottle / 16);

    Color color = Lerp(terrain.groundColors.Evaluate(point.y + mottle), terrain.cliffColor, cliff);
    color = Lerp(color, terrain.patchColor, patch * terrain.patchColor.a) * (1 + mottle * (0.04f + 0.1f * cliff));
    return {.position = point, .normal = normal, .color = color.WithAlpha(0)};
}

/// Hangs a strip from an edge, to hide the cracks between a coarse chunk and a fuller neighbour.
void AddSkirt(Mesh& mesh, int start, int stride, int cells) {
    for (int i = 0; i <= cells; ++i) {
        const int top = start + i * stride;
        const auto bottom = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(mesh.vertices[top]);
        mesh.vertices.back().position.y -= kSkirtDepth;
        if (i == 0) continue;
        mesh.AddTriangle(top - stride, top, bottom);
        // Only the bottoms are appended here, so the one before is the previous bottom.
        mesh.AddTriangle(top - stride, bottom, bottom - 1);
    }
}

Mesh BuildChunk(const Terrain& terrain, int firstColumn, int firstRow, int step) {
    const int cells = kChunkCells / step;
    const int across = cells + 1;
    Mesh mesh;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            mesh.vertices.push_back(GroundVertex(terrain, firstColumn + column * step, firstRow + row * step));
            if (row == cells || column == cells) continue;
            const int corner = row * across + column;
            // The diagonal is the one that `Terrain::SampleHeight` assumes; with another, things
            // placed by it would float or sink.
            mesh.AddTriangle(corner, corner + across, corner + 1);
            mesh.AddTriangle(corner + 1, corner + across, corner + across + 1);
        }
    }
    if (step > 1) {
        // The edges are walked in one direction all the way round, so that each strip faces
        // outward. With 4 cells they start at vertices 0, 4, 24 and 20.
        AddSkirt(mesh, 0, 1, cells);
        AddSkirt(mesh, cells, across, cells);
        AddSkirt(mesh, across * across - 1, -1, cells);
        AddSkirt(mesh, across * cells, -across, cells);
    }
    mesh.vertices.shrink_to_fit();
    // Of a whole sea, and no one looks at it again but the driver.
    mesh.isOnlyDrawn = true;
    return mesh;
}

}  // namespace

TerrainMesh::TerrainMesh(const Terrain& terrain) {
    chunks.reserve(static_cast<std::size_t>(terrain.rows() / kChunkCells + 1) * (terrain.columns() / kChunkCells + 1));
    // The last chunk may reach past the grid. `GridPoint` clamps its corners to the edge, so the
    // surplus triangles have no area.
    for (int row = 0; row + 1 < terrain.rows(); row += kChunkCells) {
        for (int column = 0; column + 1 < terrain.columns(); column += kChunkCells) {
            Mesh full = BuildChunk(terrain, column, row, 1);
            // Braces evaluate from left to right, so the bounds are measured before the mesh is
            // moved away.
            chunks.push_back({full.MeasureBounds(), std::move(full), BuildChunk(terrain, column, row, 2)});
        }
    }
}

void TerrainMesh::Submit(DrawList& list, Vector3 origin) {
    for (Chunk& chunk : chunks) {
        const Bounds bounds{origin + chunk.bounds.center, chunk.bounds.extents};
        if (!list.CanSee(bounds)) continue;
        const float distance = list.DistanceTo(bounds);
        const bool isCoarse = distance > (list.ambience().isUnderwater ? kCoarseInWater : kCoarseInAir);
        list.AddGround(isCoarse ? chunk.coarse : chunk.full, origin, distance);
    }
}

}  // namespace reef
