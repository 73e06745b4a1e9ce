/*
 * Draws a frame with OpenGL, one camera after another, then the overlays that lie on the screen.
 * For each camera it gathers a draw list once, and the solid, see-through and effect steps all
 * read that list, so none of them may run before the gathering. Each stage begins by setting the
 * whole state it relies on, because overlays run in between. The count of triangles starts again
 * with each frame and grows through every camera's pass.
 */
#include "engine/render/passes/scene_painter.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/vertex_layout.h"
#include "engine/render/overlay.h"
#include "engine/render/passes/shader_sources.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

// Solid tests and writes depth without blending. SeeThrough blends and tests depth but leaves it
// unwritten, so solids still hide it. OnTop blends and ignores depth.
enum class Layering { Solid, SeeThrough, OnTop };

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// Sets all the state that an overlay may have changed.
void Begin(Layering layering) {
    Switch(GL_DEPTH_TEST, layering != Layering::OnTop);
    // Less-or-equal lets a backdrop at the far plane, depth 1, pass against a buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(layering == Layering::Solid);
    Switch(GL_BLEND, layering != Layering::Solid);
    // Colours arrive already multiplied by their alpha. One with alpha 0 is therefore purely
    // added: (0.2, 0, 0, 0) brightens red by 0.2 and covers nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

void SetViewport(Vector2 size) { glViewport(0, 0, ToInt(size.x), ToInt(size.y)); }

void BindScreen(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    SetViewport(Service<Screen>().size());
}

void Clear(ClearMode mode, Color color) {
    // This comes before any clearing, since glClear obeys the depth mask and the scissor. It also
    // runs for ClearMode::Nothing, as DrawSolids counts on this state.
    Begin(Layering::Solid);
    if (mode == ClearMode::Nothing) return;
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (mode == ClearMode::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
}

bool DrawsBefore(const Ref<Camera>& a, const Ref<Camera>& b) {
    // False sorts before true, so a camera with a target texture goes first whatever its depth,
    // and its texture is ready for the cameras of the screen.
    return std::pair(!a->targetTexture, a->depth) < std::pair(!b->targetTexture, b->depth);
}

}  // namespace

ScenePainter::ScenePainter() : effectShader(EffectShader()), bareShader(BareShader()) {}

void ScenePainter::DrawFrame(unsigned framebuffer) {
    triangles = 0;
    PutCamerasInOrder();
    const auto first = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->targetTexture; });
    if (first == cameras.end() || (*first)->clearMode > ClearMode::SolidColor) {
        BindScreen(framebuffer);
        Clear(ClearMode::SolidColor, Color::black);
    }
    for (const Ref<Camera>& camera : cameras) {
        // Listeners of an earlier camera may have run game code by now, so each reference is
        // tested at its own turn.
        if (camera) DrawCamera(*camera, framebuffer);
    }
    // The last camera may have drawn into a texture.
    BindScreen(framebuffer);
    DrawOverScreen();
}

void ScenePainter::DrawBareQuad(unsigned framebuffer) {
    BindScreen(framebuffer);
    Clear(ClearMode::SolidColor, Color::black);
    bareShader.Use();
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePainter::PutCamerasInOrder() {
    cameras.clear();
    for (const Ref<Camera> camera : Service<RenderScene>().cameras) {
        // The upper bound puts a camera after its equals, so those of one depth keep the order in
        // which they were listed.
        cameras.insert(std::ranges::upper_bound(cameras, camera, DrawsBefore), camera);
    }
}

void ScenePainter::DrawCamera(Camera& camera, unsigned framebuffer) {
    // Listeners run before the gathering, so what they move or change is still seen in this pass.
    camera.gameObject().Notify<CameraListener>([](CameraListener& listener) { listener.BeforeRender(); });
    list.Gather(camera);

    if (camera.targetTexture) {
        camera.targetTexture->BindAsTarget();
        SetViewport(camera.pixelSize());
        Clear(camera.clearMode, Premultiplied(camera.backgroundColor, 0));
    } else {
        BindScreen(framebuffer);
        Clear(camera.clearMode, camera.backgroundColor.WithAlpha(1));
    }
    DrawSolids();
    DrawSeeThrough();
    for (Overlay* overlay : Service<RenderScene>().overlays) {
        Begin(Layering::SeeThrough);
        overlay->DrawInWorld(list.view());
    }
    camera.gameObject().Notify<CameraListener>([](CameraListener& listener) { listener.AfterRender(); });
}

// From near to far, so that what is covered is never shaded.
void ScenePainter::DrawSolids() {
    glEnable(GL_CULL_FACE);
    triangles += meshes.DrawOpaque(list);
    glDisable(GL_CULL_FACE);
    // From below, the surface is opaque and can write depth like any solid. From the air it is
    // blended, and DrawSeeThrough draws it.
    if (list.showsSurface && list.ambience().isUnderwater) horizon.DrawSurface(list);
    glDepthMask(GL_FALSE);
    // Drawn after the solids and at the far plane, the backdrop fills only the pixels that they
    // left open.
    if (list.ambience().hasBackdrop) horizon.DrawBackdrop(list);
}

void ScenePainter::DrawSeeThrough() {
    // Nothing here writes depth, so the order of the calls alone decides what blends over what:
    // clouds, effects beyond, the water, then translucent meshes and effects.
    Begin(Layering::SeeThrough);
    const bool isInAir = !list.ambience().isUnderwater;
    if (list.showsSurface) horizon.PrepareForAir(list);
    if (isInAir && list.ambience().hasBackdrop) horizon.DrawClouds(list);
    DrawEffects(list.effectsBeyond);
    if (isInAir && list.showsSurface) horizon.DrawSurface(list);
    glEnable(GL_CULL_FACE);
    triangles += meshes.DrawTranslucent(list);
    glDisable(GL_CULL_FACE);
    DrawEffects(list.effects);
}

void ScenePainter::DrawEffects(std::span<const EffectVertex> vertices) {
    if (vertices.empty()) return;
    effectShader.Use();
    effectShader.Set("viewProjection", list.view().viewProjection);
    glBindVertexArray(effectArray.id());
    effectBuffer.Send(GL_ARRAY_BUFFER, vertices.data(), vertices.size_bytes(), vertices.size_bytes());
    // Position, paint and outline, in the order of locations 0 to 2 in kEffectVertex. The two must
    // change together.
    DeclareAttributes(Per::Vertex, 0, {3, 4, 3});
    glDrawArrays(GL_TRIANGLES, 0, vertices.size());
    triangles += static_cast<int>(vertices.size() / 3);
}

void ScenePainter::DrawOverScreen() {
    const Vector2 size = Service<Screen>().size();
    for (Overlay* overlay : Service<RenderScene>().overlays) {
        Begin(Layering::OnTop);
        overlay->DrawOnScreen(size);
    }
}

}  // namespace reef
