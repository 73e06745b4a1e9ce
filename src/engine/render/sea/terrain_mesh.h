#pragma once

#include <vector>

#include "engine/render/models/mesh.h"

namespace reef {

class DrawList;
class Terrain;

/// A terrain cut into square chunks, so that only those in view are drawn, and the far ones coarsely.
class TerrainMesh {
public:
    explicit TerrainMesh(const Terrain& terrain);

    void Submit(DrawList& list, Vector3 origin);

private:
    struct Chunk {
        Bounds bounds;
        Mesh full;
        Mesh coarse;
    };

    std::vector<Chunk> chunks;
};

}  // namespace reef
