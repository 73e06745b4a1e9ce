#pragma once

#include "engine/scene/component.h"

namespace reef {

class Material;

/// The plain underwater look: a thick blue fog while its camera is below a fixed height.
class Underwater : public Component {
public:
    int underwaterLevel = 7;
    /// The sky under water.
    AssetRef<Material> noSkybox;

    DESCRIBE(Underwater, FIELDS(underwaterLevel, noSkybox))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    // The scene's own.
    bool defaultFog = false;
    Color defaultFogColor;
    float defaultFogDensity = 0;
    AssetRef<Material> defaultSkybox;
};

}  // namespace reef
