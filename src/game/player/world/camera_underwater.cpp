/*
 * Compares the camera's height with waterLevel in each LateUpdate and, when the side changes,
 * rewrites the shared fog, the main camera's background and clip distance, and which surface mesh
 * is drawn. The trigger callbacks supply the level and both meshes; leaving the water only resets
 * the level, so a later LateUpdate makes the change back.
 */
#include "game/player/world/camera_underwater.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/core/objects/optional_parts.h"
#include "game/player/world/camera_choice.h"

namespace reef {
namespace {

/// How far one sees, and what lies beyond.
struct Sight {
    float fogStart;
    float fogEnd;
    float farClipPlane;
    ClearMode background;
};

// Each far plane lies beyond the end of the fog, 100 against 20 and 400 against 300, so shapes are
// fully fogged before they are cut off.
constexpr Sight kInWater{5, 20, 100, ClearMode::SolidColor};
constexpr Sight kInAir{200, 300, 400, ClearMode::Skybox};

bool IsWater(const Collider& collider) { return collider.gameObject().tag() == "Water"; }

}  // namespace

REGISTER(CameraUnderwater)

void CameraUnderwater::Started() {
    camManager = FindComponent<CameraManager>();
    startingFogColor = Service<RenderSettings>().fogColor;
}

void CameraUnderwater::LateUpdate() {
    const bool isBelow = transform().position().y < waterLevel;
    if (isBelow != cameraUnderwater) Show(isBelow);
}

void CameraUnderwater::OnTriggerEnter(Collider& other) {
    if (!IsWater(other)) return;
    const Transform& surface = other.transform();
    waterLevel = surface.position().y;
    aboveWaterMesh = surface.GetComponent<MeshRenderer>();
    belowWaterMesh = surface.childCount() > 0 ? surface.child(0).GetComponent<MeshRenderer>() : nullptr;
}

void CameraUnderwater::OnTriggerExit(Collider& other) {
    if (IsWater(other)) waterLevel = kNoWater;
}

void CameraUnderwater::ResetCamera() {
    ResetToAboveWater();
    // Without this, LateUpdate could find the camera below the old level and dive again.
    waterLevel = kNoWater;
}

void CameraUnderwater::Show(bool underwater) {
    // Leaving cameraUnderwater unchanged makes LateUpdate try again each frame until both meshes
    // are known.
    if (!aboveWaterMesh || !belowWaterMesh) return;
    cameraUnderwater = underwater;

    const Sight& sight = underwater ? kInWater : kInAir;
    RenderSettings& settings = Service<RenderSettings>();
    settings.fogStartDistance = sight.fogStart;
    settings.fogEndDistance = sight.fogEnd;
    settings.fogColor = underwater ? underwaterFogColor : startingFogColor;
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->farClipPlane = sight.farClipPlane;
        camera->clearMode = sight.background;
    }

    aboveWaterMesh->SetEnabled(!underwater);
    belowWaterMesh->SetEnabled(underwater);
    SetShown(causticLight, underwater);
}

}  // namespace reef
