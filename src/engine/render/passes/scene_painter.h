#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/stream_buffer.h"
#include "engine/render/passes/horizon_pass.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/ripples.h"

namespace reef {

/// The order of a frame: each camera's pass, then what lies over them all.
class ScenePainter {
public:
    ScenePainter();

    /// Both draw at the size of the screen, and leave that framebuffer bound.
    void DrawFrame(unsigned framebuffer);
    void DrawBareQuad(unsigned framebuffer);

    int trianglesDrawn() const { return triangles; }

private:
    void PutCamerasInOrder();
    void DrawCamera(Camera& camera, unsigned framebuffer);
    void DrawSolids();
    void DrawSeeThrough();
    void DrawEffects(std::span<const EffectVertex> vertices);
    void DrawOverScreen();

    Ripples ripples;
    MeshPass meshes{ripples};
    HorizonPass horizon{ripples};
    Shader effectShader;
    Shader bareShader;
    GlObject effectArray{GlObject::Kind::VertexArray};
    StreamBuffer effectBuffer;

    std::vector<Ref<Camera>> cameras;
    DrawList list;
    int triangles = 0;
};

}  // namespace reef
