#pragma once

#include "engine/render/mesh_renderer.h"

namespace reef {

/// Fills the world with water up to the height of its object. A camera below that height sees the scene's fog as
/// the haze of the water, lighter above and darker below, with caustics and shafts of sunlight.
class Sea : public Drawable {
public:
    /// What the haze turns to straight down, and with depth.
    Color deepColor{0.01f, 0.28f, 0.56f};
    /// What it turns to straight up.
    Color brightColor{0.45f, 0.92f, 0.95f};
    /// The depth at which the haze all around is halfway to `deepColor`.
    float gloomDepth = 45;
    /// Of the water as seen from the air, and how far into it one sees from there.
    Color color{0.02f, 0.56f, 0.74f};
    float clarity = 50;
    /// The strengths of the net of light on what lies below, and of the shafts.
    float caustics = 0.4f;
    float shafts = 0.15f;

    float level() const { return transform().position().y; }

    void Submit(DrawList& list) override;

    DESCRIBE(Sea, FIELDS(deepColor, brightColor, gloomDepth, color, clarity, caustics, shafts), AT_LEAST(gloomDepth, 0),
             AT_LEAST(clarity, 0), AT_LEAST(caustics, 0), AT_LEAST(shafts, 0), PROPERTIES(level))

private:
    void Enabled() override;
    void Disabled() override;

    void SubmitShaft(DrawList& list, glm::ivec2 cell) const;
};

enum class WaterSide { Above, Below };

/// One face of the sea's surface, out to the horizon. Only cameras on its side see it; it takes no model.
class WaterSurface : public MeshRenderer {
public:
    WaterSide side = WaterSide::Above;

    void Submit(DrawList& list) override;

    DESCRIBE(WaterSurface, FIELDS(side))
};

}  // namespace reef
