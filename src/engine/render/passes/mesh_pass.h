#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/shader.h"
#include "engine/render/gl/stream_buffer.h"
#include "engine/render/passes/draw_list.h"

namespace reef {

class Ripples;

/// Draws the meshes of a list. All the copies of one mesh go in one call.
class MeshPass {
public:
    explicit MeshPass(Ripples& ripples);

    /// Both give the number of triangles.
    int DrawOpaque(const DrawList& list);
    int DrawTranslucent(const DrawList& list);

private:
    /// One copy of a mesh, as the shader takes it.
    struct Instance {
        glm::mat3x4 toWorld;
        Color tint;
        Color emission;
        Vector4 beat;
    };

    void TakeInOrder(const std::vector<MeshDraw>& draws, bool (*precedes)(const MeshDraw*, const MeshDraw*));
    void Prepare(const MeshDraw& draw, const Ambience& ambience);
    int Draw(std::size_t first, std::size_t count);

    Ripples& ripples;
    /// By `Surface`.
    std::vector<Shader> shaders;
    Shader* inUse = nullptr;
    std::vector<const MeshDraw*> order;
    std::vector<Instance> instances;
    StreamBuffer instanceBuffer;
};

}  // namespace reef
