#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace reef {

class Material;
class Renderer;

/// Dims the glow of its object's material, as when a creature dies.
class EmissionFader : public Component {
public:
    float fadeDelay = 2;
    float fadeDuration = 5;
    /// The share of the glow that is left, over the fade.
    Curve fadeCurve = Curve::Linear(1, 0);
    bool disableAfterFade = false;

    void TriggerFade();

    DESCRIBE(EmissionFader, FIELDS(fadeDelay, fadeDuration, fadeCurve, disableAfterFade), AT_LEAST(fadeDelay, 0),
             AT_LEAST(fadeDuration, 0), OPERATIONS(TriggerFade))

private:
    void Created() override;
    void Started() override;

    Routine Fade();

    Color startColor;
    AssetRef<Material> material;
    Ref<Renderer> render;
};

}  // namespace reef
