/*
 * Switches the shared render settings between a fixed underwater look and the values saved at
 * creation, by the height of its own object in each frame.
 */
#include "game/player/world/underwater.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

namespace reef {
namespace {

constexpr Color kWaterColor{0, 0.4f, 0.7f};
constexpr Color kFogColor = kWaterColor.WithAlpha(0.6f);
constexpr float kFogDensity = 1.5f;

}  // namespace

REGISTER(Underwater)

void Underwater::Created() {
    // This has to be read before the first update, which overwrites the same settings. Read later,
    // the underwater values could be taken for the scene's own.
    const RenderSettings& settings = Service<RenderSettings>();
    defaultFog = settings.fog;
    defaultFogColor = settings.fogColor;
    defaultFogDensity = settings.fogDensity;
    defaultSkybox = settings.skybox;
}

// The background colour is set once and does not change with the level. The camera must be on this
// same object.
void Underwater::Started() { GetComponent<Camera>()->backgroundColor = kWaterColor; }

void Underwater::Update() {
    // Exactly at the level counts as above.
    const bool isBelow = transform().position().y < static_cast<float>(underwaterLevel);
    RenderSettings& settings = Service<RenderSettings>();
    // A scene with fog of its own keeps it above the water.
    settings.fog = isBelow || defaultFog;
    settings.fogColor = isBelow ? kFogColor : defaultFogColor;
    settings.fogDensity = isBelow ? kFogDensity : defaultFogDensity;
    settings.skybox = isBelow ? noSkybox : defaultSkybox;
}

}  // namespace reef
