#pragma once

#include <vector>

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/walkable_mesh.h"

namespace reef {

/// A position on a mesh, and the polygons that lead from it to a goal.
class PathFollower {
public:
    PathFollower(NavMesh& owner, const WalkableMesh::Spot& start);

    /// False once its mesh is gone or another has taken its place. Nothing else may be called then.
    bool isValid() const;
    /// On the ground.
    Vector3 position() const;

    bool PlanTo(Vector3 goal);
    void SlideToward(Vector3 point);
    /// Its position, then the turns ahead.
    void FindCorners(std::vector<Vector3>& corners);

private:
    Ref<NavMesh> owner;
    WalkableMesh& mesh;
    dtPathCorridor corridor;
};

}  // namespace reef
