/*
 * Gathers the sea, fog, haze and lights around a camera into one set of values, then answers how
 * clearly a point shows and hands the same values to shaders as uniforms. The constructor does the
 * gathering, and its order matters: the sea decides whether the eye is under water, which the haze
 * depends on, and the reach needs both fog and backdrop settled. Later calls just read the result.
 */
#include "engine/render/passes/ambience.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl/shader.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_settings.h"
#include "engine/render/sea/sea.h"

namespace reef {
namespace {

/// The latest that fog may start, as a share of where it ends.
constexpr float kLatestFogStart = 0.7f;
/// Exponential fog is drawn as the usual kind, ending where density times distance comes to this.
constexpr float kOpaqueThickness = 2.5f;

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Ambience::Ambience(const Camera& camera, const View& view) : viewProjection(view.viewProjection), eye(view.position) {
    const RenderScene& scene = Service<RenderScene>();
    const RenderSettings& settings = Service<RenderSettings>();
    if (scene.sea && view.cullingMask.Contains(scene.sea->gameObject().layer())) {
        sea = scene.sea.Get();
        seaLevel = sea->level();
        isUnderwater = eye.y < seaLevel;
    }
    if (settings.fog) TakeFog(settings);
    TakeHaze(settings, camera.clearMode == ClearMode::Skybox && settings.skybox && !isUnderwater);
    // TakeHaze got false for the sky here, so this decides the backdrop anew. It compares by the
    // order of `ClearMode`.
    if (isUnderwater && settings.fog) hasBackdrop = camera.clearMode <= ClearMode::SolidColor;
    // Linear fog from 10 to 50 has a rate of 1/40, which gives 10 + 40 = 50. Without a backdrop,
    // fully fogged things would still stand out against the background, so nothing may be left
    // out.
    reach = hasBackdrop && fogRate > 0 ? fogStart + 1 / fogRate : std::numeric_limits<float>::infinity();

    ambientFromAbove = settings.ambientFromAbove;
    ambientFromBelow = settings.ambientFromBelow;
    for (const Light* light : scene.lights) TakeLight(*light);
}

float Ambience::Visibility(Vector3 point) const {
    const float distance = Distance(point, eye);
    float clear = 1 - Clamp01((distance - fogStart) * fogRate);
    // The whole distance counts as water, even the part through air. With a clarity of 20, a
    // sunken point 5 away keeps three quarters of what the fog leaves.
    if (isAboveSea() && point.y < seaLevel) clear *= 1 - Clamp01(Ratio(distance, sea->clarity));
    return clear;
}

void Ambience::ApplyTo(Shader& shader) const {
    shader.Set("viewProjection", viewProjection);
    shader.Set("eye", eye);
    shader.Set("time", Clock::time());
    shader.Set("toSun", toSun);
    shader.Set("sunlight", Rgb(sunlight));
    shader.Set("ambientFromAbove", Rgb(ambientFromAbove));
    shader.Set("ambientFromBelow", Rgb(ambientFromBelow));
    shader.Set("lampPlace[0]", lamps[0].position);
    shader.Set("lampPlace[1]", lamps[1].position);
    shader.Set("lampLight[0]", Rgb(lamps[0].color));
    shader.Set("lampLight[1]", Rgb(lamps[1].color));
    shader.Set("fog", Vector2(fogStart, fogRate));
    shader.Set("hazeAbove", Rgb(hazeAbove));
    shader.Set("hazeAround", Rgb(hazeAround));
    shader.Set("hazeBelow", Rgb(hazeBelow));
    shader.Set("sunHaze", Rgb(sunlight) * (hasBackdrop ? 0.3f : 0));
    shader.Set("seaLevel", sea ? seaLevel : -1e6f);
    shader.Set("seaColor", Rgb(sea ? sea->color : Color::black));
    shader.Set("murk", isAboveSea() ? Ratio(1, sea->clarity) : 0);
    shader.Set("underwater", isUnderwater ? 1.0f : 0);
    shader.Set("caustics", sea ? sea->caustics : 0);
}

void Ambience::TakeFog(const RenderSettings& settings) {
    if (settings.fogMode == FogMode::Exponential) {
        // `fogStart` stays 0. A density of 0.05 gives a rate of 0.02, so fog is full at 50; a
        // negative density means no fog.
        fogRate = std::max(settings.fogDensity, 0.0f) / kOpaqueThickness;
        return;
    }
    const float end = std::max(settings.fogEndDistance, 0.01f);
    // Keeps the divisor below at 0.3 of `end` or more, so never zero. A start of 90 with an end of
    // 100 becomes 70.
    fogStart = std::min(settings.fogStartDistance, end * kLatestFogStart);
    fogRate = 1 / (end - fogStart);
}

void Ambience::TakeHaze(const RenderSettings& settings, bool showsSky) {
    hazeAbove = hazeAround = hazeBelow = settings.fogColor;
    hasBackdrop = showsSky;
    if (showsSky) hazeAbove = settings.skybox->color;
    if (!isUnderwater) return;

    // Full gloom comes at twice `gloomDepth`: with 10, an eye 5 below the surface gets 0.25. `sea`
    // is set whenever `isUnderwater` is.
    const float gloom = Clamp01(Ratio(seaLevel - eye.y, 2 * sea->gloomDepth));
    hazeAround = Lerp(settings.fogColor, sea->deepColor, gloom);
    hazeAbove = Lerp(sea->brightColor, settings.fogColor, gloom);
    hazeBelow = sea->deepColor;
}

void Ambience::TakeLight(const Light& light) {
    const Color color = light.color * light.intensity;
    if (light.type == LightType::Directional) {
        // The strongest directional light wins, and the earlier one on a tie. A black one never
        // counts, so `toSun` then stays up.
        if (Length(Rgb(color)) <= Length(Rgb(sunlight))) return;
        sunlight = color;
        toSun = -light.transform().forward();
        return;
    }
    const Vector3 position = light.transform().position();
    const Lamp lamp{{position, std::max(light.range, 0.01f)}, color, Distance(position, eye)};
    // Unused slots are infinitely far, so they fill first. With lamps at 3 and 8, a new one at 5
    // replaces the one at 8.
    Lamp& farther = *std::ranges::max_element(lamps, {}, &Lamp::distance);
    if (lamp.distance < farther.distance) farther = lamp;
}

}  // namespace reef
