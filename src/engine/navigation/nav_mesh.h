#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace reef {

class WalkableMesh;

/// Where agents can go: the `Terrain` of the same object, less its steep slopes and the obstacles that carve. It is
/// built once, when it starts or is first asked.
class NavMesh : public Component {
public:
    static inline Ref<NavMesh> instance;

    /// The smallest feature that the mesh follows.
    float cellSize = 1;
    /// How far paths keep from edges.
    float agentRadius = 1;
    /// In degrees.
    float maxSlope = 45;
    /// Ground above this height in the world, such as an island, is left out.
    float maxHeight = 1e6f;
    /// The solid colliders of these layers are cut out, as far as their bounds reach, when the mesh is built.
    LayerMask carvedLayers;

    NavMesh();
    ~NavMesh() override;

    /// The point of the scene's mesh below or above `position`, or else the nearest on its edge. Nothing when that
    /// is farther than `maxDistance`, or the scene has no mesh.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

    /// Null without a terrain, or when none of it can be walked.
    WalkableMesh* walkable();

    DESCRIBE(NavMesh, FIELDS(cellSize, agentRadius, maxSlope, maxHeight, carvedLayers), AT_LEAST(cellSize, 0),
             AT_LEAST(agentRadius, 0), BETWEEN(maxSlope, 0, 90))

private:
    void Enabled() override { instance = this; }
    void Started() override { walkable(); }
    void Disabled() override;

    std::unique_ptr<WalkableMesh> mesh;
    bool wasBuilt = false;
};

}  // namespace reef
