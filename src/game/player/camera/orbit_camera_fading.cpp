/*
 * Fades the target when the camera is close to it, and whatever stands between the focal point and
 * the camera. Both go through a `FadedMaterials`, which keeps the look to return to.
 * `FadeOccluders` lists the materials in the way, and `RestoreOccluders` spares those on the list
 * while the others turn solid again.
 */
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/player/camera/third_person_rpg_camera.h"

namespace reef {

void ThirdPersonRPGCamera::FadeTarget() {
    // With a `fadeDistance` of 2, a camera 2.5 away gives 0.5. From 3 on the result is exactly 1,
    // and the saved look comes back.
    const float alpha = fadeCurrentTarget ? Clamp01(oldDistance - fadeDistance) : 1;
    if (alpha == 1) {
        targetMats.RestoreAll();
        return;
    }
    for (const Ref<Renderer>& renderer : targetRenderers) {
        if (!renderer) continue;
        const AssetRef<Material> material = renderer->material();
        BeginFading(targetMats, material);
        // The target turns see-through even without `replaceShaders`, as long as its own shader can.
        if (material->shader == Material::kStandardShader) material->blend = Blend::Fade;
        material->color.a = alpha;
    }
}

void ThirdPersonRPGCamera::FadeOccluders() {
    activeFadedMats.clear();
    const Ray backward{focalPoint_->position(), oldRotation * -kForward};
    for (const RaycastHit& hit : Physics::RaycastAll(backward, oldDistance, collisionAlphaLayers)) {
        const Ref<Renderer> renderer = hit.collider->GetComponent<Renderer>();
        if (!renderer) continue;
        const AssetRef<Material> material = renderer->material();
        BeginFading(fadedMats, material);
        material->color.a = Lerp(material->color.a, fadeAmount, Clock::deltaTime() * alphaFadeSpeed);
        activeFadedMats.push_back(material.Get());
    }
}

void ThirdPersonRPGCamera::RestoreOccluders() {
    fadedMats.RestoreGradually(Clock::deltaTime() * alphaFadeSpeed, activeFadedMats);
}

void ThirdPersonRPGCamera::BeginFading(FadedMaterials& faded, const AssetRef<Material>& material) const {
    // Without a shader to switch to, the look is still recorded, so that the alpha can be restored
    // later.
    faded.Add(material, replaceShaders ? std::optional<std::string_view>(transparentShader) : std::nullopt);
}

}  // namespace reef
