/*
 * Builds a walkable mesh on demand from the terrain on the same object and answers position
 * queries against the component that was enabled last. A query may come before `Started`, and
 * whichever asks first does the build.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/walkable_mesh.h"
#include "engine/render/sea/terrain.h"

namespace reef {

REGISTER(NavMesh)

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) {
    const WalkableMesh* mesh = instance ? instance->walkable() : nullptr;
    const auto spot = mesh ? mesh->Nearest(position) : std::nullopt;
    if (!spot) return std::nullopt;
    const Vector3 point = mesh->OnGround(spot->point);
    return Distance(point, position) <= maxDistance ? std::optional(point) : std::nullopt;
}

WalkableMesh* NavMesh::walkable() {
    // Set before the build, so that a failure is neither tried nor logged again.
    if (!std::exchange(wasBuilt, true)) {
        if (const Ref<Terrain> terrain = GetComponent<Terrain>()) mesh = WalkableMesh::Build(*terrain, *this);
        if (!mesh) Log::Warning("{}: there is no ground to walk on", label());
    }
    return mesh.get();
}

void NavMesh::Disabled() {
    // Another mesh enabled since then keeps its place.
    if (instance == this) instance = nullptr;
}

}  // namespace reef
