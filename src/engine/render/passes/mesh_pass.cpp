/*
 * Draws a list's meshes with instancing. TakeInOrder sorts pointers to the draws and sends one
 * instance for each in that same order, so a position in `order` is also a position in the buffer.
 * Opaque draws are then merged into runs, while translucent ones go singly from far to near. The
 * list must not change in between, since `order` points into it.
 */
#include "engine/render/passes/mesh_pass.h"

#include <algorithm>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/render/gl/vertex_layout.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/passes/ripples.h"
#include "engine/render/passes/shader_sources.h"

namespace reef {
namespace {

/// Brings the copies of each mesh together, nearest first. No two chunks of ground are alike: they go by distance.
bool PrecedesOpaque(const MeshDraw* a, const MeshDraw* b) {
    const auto key = [](const MeshDraw* draw) {
        // Leaving out the mesh for ground relies on the two ground surfaces being last in
        // `Surface`.
        return std::tuple(draw->surface, draw->surface >= Surface::SunlitGround ? nullptr : draw->mesh, draw->distance);
    };
    return key(a) < key(b);
}

bool IsFarther(const MeshDraw* a, const MeshDraw* b) { return a->distance > b->distance; }

bool CanShareCall(const MeshDraw& a, const MeshDraw& b) {
    // Textured draws set their texture and its frame as uniforms, which one call can't vary
    // between copies. Tint and emission are in the instance data, so they may differ.
    return a.mesh == b.mesh && a.surface == b.surface && a.surface != Surface::Textured;
}

}  // namespace

MeshPass::MeshPass(Ripples& ripples) : ripples(ripples) {
    // The value of a `Surface` is its index here, so `PlainGround` has to remain the last one.
    for (int surface = 0; surface <= static_cast<int>(Surface::PlainGround); ++surface) {
        shaders.push_back(MeshShader(static_cast<Surface>(surface)));
    }
}

int MeshPass::DrawOpaque(const DrawList& list) {
    TakeInOrder(list.opaque, PrecedesOpaque);
    int triangles = 0;
    // Sorting has put equal meshes side by side, so comparing neighbours is enough: A, A, B makes
    // two calls, for 0 to 1 and for 2.
    for (std::size_t first = 0, end = 0; first < order.size(); first = end) {
        end = first + 1;
        while (end < order.size() && CanShareCall(*order[first], *order[end])) ++end;
        Prepare(*order[first], list.ambience());
        triangles += Draw(first, end - first);
    }
    return triangles;
}

int MeshPass::DrawTranslucent(const DrawList& list) {
    TakeInOrder(list.translucent, IsFarther);
    int triangles = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Prepare(*order[i], list.ambience());
        // Its depth goes first, so that only its nearest faces blend. A texture may have holes to see through.
        if (order[i]->appearance.material->blend == Blend::Fade && order[i]->surface != Surface::Textured) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_TRUE);
            // Counted too, so such a mesh adds its triangles twice.
            triangles += Draw(i, 1);
            glDepthMask(GL_FALSE);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        triangles += Draw(i, 1);
    }
    return triangles;
}

void MeshPass::TakeInOrder(const std::vector<MeshDraw>& draws, bool (*precedes)(const MeshDraw*, const MeshDraw*)) {
    // Makes the first Prepare set up its shader afresh, as the ambience may belong to another
    // camera by now.
    inUse = nullptr;
    order.clear();
    for (const MeshDraw& draw : draws) order.push_back(&draw);
    if (order.empty()) return;
    std::ranges::sort(order, precedes);

    instances.clear();
    for (const MeshDraw* draw : order) {
        const Appearance& look = draw->appearance;
        // The transpose turns rows into columns, of which the first three are kept. The dropped
        // row is 0, 0, 0, 1 for any placement, so twelve floats suffice. The alpha of the
        // appearance's tint is ignored; the material's decides.
        Instance instance{glm::mat3x4(glm::transpose(look.localToWorld)), look.tint.WithAlpha(1), Color::clear,
                          Vector4(look.flex, 1)};
        if (const Material* material = look.material) {
            instance.tint = instance.tint * material->color;
            instance.tint.a = material->blend == Blend::Opaque ? 1 : Clamp01(instance.tint.a);
            // The alpha carries no opacity here: it tells the shader whether the material uses the
            // standard shader, 0 if so.
            instance.emission =
                material->emissionColor.WithAlpha(material->shader == Material::kStandardShader ? 0 : 1);
            if (material->blend == Blend::Additive) instance.beat.w = 0;
        }
        instances.push_back(instance);
    }
    instanceBuffer.Send(GL_ARRAY_BUFFER, instances.data(), instances.size() * sizeof(Instance),
                        instances.capacity() * sizeof(Instance));
}

void MeshPass::Prepare(const MeshDraw& draw, const Ambience& ambience) {
    Shader& shader = shaders[static_cast<int>(draw.surface)];
    // Uniforms stay with their shader, so the shared ones needn't be set again until the shader
    // changes.
    if (inUse != &shader) {
        inUse = &shader;
        shader.Use();
        ambience.ApplyTo(shader);
        if (draw.surface == Surface::Sunlit || draw.surface == Surface::SunlitGround) ripples.ApplyTo(shader);
    }
    if (draw.surface != Surface::Textured) return;
    const Material& material = *draw.appearance.material;
    material.mainTexture->Bind();
    shader.Set("textureFrame", Vector4(material.mainTextureOffset, material.mainTextureScale));
    shader.Set("usesAlpha", material.blend == Blend::Opaque ? 0.0f : 1.0f);
}

int MeshPass::Draw(std::size_t first, std::size_t count) {
    Mesh& mesh = *order[first]->mesh;
    mesh.Bind();
    instanceBuffer.Bind(GL_ARRAY_BUFFER);
    // OpenGL ES 3.0 has no first instance for a draw call, so the attributes start at an offset
    // instead. The six groups are three matrix rows, tint, emission and beat: 96 bytes, so a run
    // from 2 starts at byte 192.
    DeclareAttributes(Per::Instance, Mesh::kFirstFreeLocation, {4, 4, 4, 4, 4, 4}, first * sizeof(Instance));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_INT, nullptr, count);
    return mesh.triangleCount() * static_cast<int>(count);
}

}  // namespace reef
