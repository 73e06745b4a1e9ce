#pragma once

#include "engine/scene/component.h"

namespace reef {

class Material;

enum class FogMode { Linear, Exponential };

/// The fog, sky and ambient light of the scene: `Service<RenderSettings>()`. Each camera reads it as it draws.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    /// Also the colour of the sky at the horizon.
    Color fogColor = Color::gray;
    /// Of linear fog. A start that is not well short of the end counts as being so.
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    /// Of exponential fog, for each unit of distance.
    float fogDensity = 0.01f;
    /// Its colour is that of the sky overhead. Without one, cameras show their background colour.
    AssetRef<Material> skybox;
    Color ambientFromAbove{0.5f, 0.5f, 0.5f};
    Color ambientFromBelow{0.3f, 0.3f, 0.3f};

    DESCRIBE(RenderSettings,
             FIELDS(fog, fogMode, fogColor, fogStartDistance, fogEndDistance, fogDensity, skybox, ambientFromAbove,
                    ambientFromBelow),
             AT_LEAST(fogStartDistance, 0), AT_LEAST(fogEndDistance, 0), AT_LEAST(fogDensity, 0))
};

/// Gives a scene its render settings, and takes them away with it.
class Atmosphere : public Component {
public:
    RenderSettings settings;

    DESCRIBE(Atmosphere, FIELDS(settings))

private:
    void Enabled() override;
    void Disabled() override;

    static inline Ref<Atmosphere> instance;
};

}  // namespace reef
