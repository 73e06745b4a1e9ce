#pragma once

#include "engine/scene/component.h"

namespace reef {

enum class LightType { Directional, Point };

/// The brightest directional light is the sun, and shines along its object's forward axis. Of the point lights,
/// the two nearest to the camera count.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;
    /// How far a point light reaches.
    float range = 10;

    DESCRIBE(Light, FIELDS(type, color, intensity, range), AT_LEAST(intensity, 0), AT_LEAST(range, 0))

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace reef
