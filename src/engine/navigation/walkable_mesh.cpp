/*
 * Turns a terrain into a flat Detour mesh and finds points on it. `PolygonBuilder` marks a grid of
 * cells as walkable or not, cuts out obstacles, shrinks what is left by the agent's radius and has
 * Recast trace polygons around it. `LoadPolygons` packs these into Detour's format, and `Build`
 * joins both and discards everything if a step fails. Afterwards queries run on the plan at height
 * 0, and `OnGround` puts the terrain's height back.
 */
#include "engine/navigation/walkable_mesh.h"

#include <algorithm>
#include <span>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/sea/terrain.h"

namespace reef {
namespace {

// Keeps the grid finite, since the settings allow a cell size of 0.
constexpr float kSmallestCell = 0.1f;
constexpr int kMostCellsAcross = 2048;
/// In cells: the smallest island that is kept, the size below which regions merge, and how far an edge may stray.
constexpr int kSmallestRegion = 16;
constexpr int kMergedRegion = 400;
constexpr float kEdgeError = 0.9f;
// Limits how many nodes one path search can hold. Detour returns a partial path when they run out.
constexpr int kSearchNodes = 4096;

/// Recast's steps from a terrain to polygons.
class PolygonBuilder {
public:
    // The largest of the three sizes wins: a terrain 4096 units long gets cells of 2 units even
    // when the settings ask for 1.
    PolygonBuilder(const Terrain& terrain, const NavMesh& settings)
        : terrain(terrain),
          settings(settings),
          cellSize(std::max(
              {kSmallestCell, settings.cellSize, std::max(terrain.size.x, terrain.size.y) / kMostCellsAcross})) {}

    /// Every cell is one unit thick, and its top lies at height 0.
    Bounds bounds() const {
        const Vector3 corner = WalkableMesh::OnPlan(terrain.transform().position());
        // Heights start at -1, so a span from step 0 to step 1 ends at 0.
        return Bounds::Between(corner - kUp, corner + Vector3(terrain.size.x, 1, terrain.size.y));
    }

    bool Build(rcPolyMesh& polygons) {
        rcHeightfield cells;
        rcCompactHeightfield open;
        rcContourSet contours;
        // The order matters: cells are cut and eroded before regions are formed from them.
        // Monotone regions need no distance field, so none is built.
        return MarkGentleGround(cells) && rcBuildCompactHeightfield(&context, 1, 1, cells, open) &&
               KeepClearOfEdges(open) && rcBuildRegionsMonotone(&context, open, 0, kSmallestRegion, kMergedRegion) &&
               rcBuildContours(&context, open, kEdgeError, 0, contours) &&
               rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
    }

private:
    bool MarkGentleGround(rcHeightfield& cells) {
        const Vector3 min = bounds().min();
        const Vector3 max = bounds().max();
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&min.x, &max.x, cellSize, &width, &depth);
        if (width <= 0 || depth <= 0) return false;
        if (!rcCreateHeightfield(&context, cells, width, depth, &min.x, &max.x, cellSize, 1)) return false;

        // The upward part of a unit normal is the cosine of the slope: at 45 degrees it is about
        // 0.707, and steeper ground has less.
        const float leastUpright = std::cos(settings.maxSlope * kDegreesToRadians);
        for (int z = 0; z < depth; ++z) {
            for (int x = 0; x < width; ++x) {
                // Samples the middle of the cell.
                const Vector3 point = min + Vector3(x + 0.5f, 0, z + 0.5f) * cellSize;
                const bool isWalkable =
                    terrain.SampleHeight(point) <= settings.maxHeight && terrain.SampleNormal(point).y >= leastUpright;
                // Recast drops spans of the null area when it compacts the field, which leaves
                // holes there.
                rcAddSpan(&context, cells, x, z, 0, 1, isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 0);
            }
        }
        return true;
    }

    bool KeepClearOfEdges(rcCompactHeightfield& open) {
        for (const Ref<NavMeshObstacle>& obstacle : FindComponents<NavMeshObstacle>()) {
            if (!obstacle->carve || !obstacle->enabled()) continue;
            // Starts at -1 and reaches up 2 units, so the cylinder crosses the plan however high
            // the obstacle stands.
            const Vector3 base = WalkableMesh::OnPlan(obstacle->transform().position()) - kUp;
            rcMarkCylinderArea(&context, &base.x, obstacle->worldRadius(), 2, RC_NULL_AREA, open);
        }
        for (const Ref<Collider>& collider : FindComponents<Collider>()) {
            if (!settings.carvedLayers.Contains(collider->gameObject().layer()) || collider->isTrigger) continue;
            // What hangs on a rigid body can move, while the cut is made only once.
            if (!collider->enabled() || collider->attachedRigidbody()) continue;
            const Bounds box = collider->bounds();
            const Vector3 min = WalkableMesh::OnPlan(box.min()) - kUp;
            const Vector3 max = WalkableMesh::OnPlan(box.max()) + kUp;
            rcMarkBoxArea(&context, &min.x, &max.x, RC_NULL_AREA, open);
        }
        // Comes after the cuts, so that agents keep clear of these as well as of the outer edges.
        // Rounding up never leaves too little room: a radius of 1 with cells of 0.4 erodes 3
        // cells, or 1.2 units.
        return rcErodeWalkableArea(&context, ToInt(std::ceil(settings.agentRadius / cellSize)), open);
    }

    const Terrain& terrain;
    const NavMesh& settings;
    float cellSize;
    // Turns off Recast's logging and timers.
    rcContext context{false};
};

bool LoadPolygons(rcPolyMesh& polygons, dtNavMesh& mesh) {
    // Detour passes over polygons without a flag.
    std::ranges::fill(std::span(polygons.flags, polygons.npolys), 1);

    // The fields left at zero include the detail mesh, without which Detour triangulates the
    // polygons itself. That is enough for a flat plan.
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyFlags = polygons.flags;
    parameters.polyAreas = polygons.areas;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    std::ranges::copy(polygons.bmin, parameters.bmin);
    std::ranges::copy(polygons.bmax, parameters.bmax);
    parameters.cs = polygons.cs;
    parameters.ch = polygons.ch;
    parameters.walkableClimb = 1;
    parameters.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parameters, &data, &size)) return false;
    // On success the mesh owns the data and frees it. On failure it is still ours to free.
    if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
    dtFree(data);
    return false;
}

}  // namespace

std::unique_ptr<WalkableMesh> WalkableMesh::Build(Terrain& terrain, const NavMesh& settings) {
    PolygonBuilder builder(terrain, settings);
    rcPolyMesh polygons;
    auto walkable = std::make_unique<WalkableMesh>();
    walkable->terrain = terrain;
    walkable->bounds = builder.bounds();
    // The query keeps a pointer to the mesh beside it, so both must stay at one address. Moving
    // the `unique_ptr` does not move them.
    const bool isBuilt = builder.Build(polygons) && LoadPolygons(polygons, walkable->mesh) &&
                         dtStatusSucceed(walkable->query.init(&walkable->mesh, kSearchNodes));
    return isBuilt ? std::move(walkable) : nullptr;
}

Vector3 WalkableMesh::OnGround(Vector3 point) const {
    // Falls back to the plan's height when the terrain is gone.
    return {point.x, terrain ? terrain->SampleHeight(point) : 0, point.z};
}

std::optional<WalkableMesh::Spot> WalkableMesh::Nearest(Vector3 point) const {
    if (!std::isfinite(point.x + point.z)) return std::nullopt;
    // A point beyond the terrain is searched for from the closest place on its bounds, where a
    // small reach may already do.
    const Vector3 start = glm::clamp(OnPlan(point), bounds.min(), bounds.max());

    // A wide search visits every polygon, so it widens only as far as it must.
    for (float reach = 1; reach < 4 * Length(bounds.size()); reach *= 4) {
        auto spot = NearestWithin(start, reach);
        // The search box is square, so a hit can be farther than the reach. With a reach of 1, one
        // in a corner may be 1.4 away while another, 1.1 away to the side, was missed. Such a hit
        // waits for the next, wider search.
        if (spot && Distance(spot->point, start) <= reach) return spot;
    }
    return std::nullopt;
}

std::optional<WalkableMesh::Spot> WalkableMesh::NearestWithin(Vector3 point, float reach) const {
    const Vector3 extents(reach, 2, reach);
    Spot spot;
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    // Detour gives polygon 0 when the box touches none.
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

}  // namespace reef
