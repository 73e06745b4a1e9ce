#pragma once

#include <memory>
#include <optional>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

namespace reef {

class NavMesh;
class Terrain;

/// Detour's mesh of a terrain. Ground has one level only, so the mesh is a flat plan at height 0 and true heights
/// come from the terrain: that is exact, and spares the slowest part of the build.
class WalkableMesh {
public:
    /// A point of the plan, and the polygon that holds it.
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    const dtQueryFilter filter;
    dtNavMeshQuery query;

    /// Null when no ground can be walked.
    static std::unique_ptr<WalkableMesh> Build(Terrain& terrain, const NavMesh& settings);

    static Vector3 OnPlan(Vector3 point) { return {point.x, 0, point.z}; }
    Vector3 OnGround(Vector3 point) const;
    /// As seen from above.
    std::optional<Spot> Nearest(Vector3 point) const;

private:
    std::optional<Spot> NearestWithin(Vector3 point, float reach) const;

    Ref<Terrain> terrain;
    Bounds bounds;
    dtNavMesh mesh;
};

}  // namespace reef
