#pragma once

#include <array>
#include <limits>

#include "engine/base/color.h"
#include "engine/render/view.h"

namespace reef {

class Camera;
class Light;
class Sea;
class Shader;
struct RenderSettings;

/// The light, fog and water around one camera, worked out once for each pass.
class Ambience {
public:
    /// Null without one.
    const Sea* sea = nullptr;
    /// Infinite without a sea, so that nothing is above it.
    float seaLevel = std::numeric_limits<float>::infinity();
    bool isUnderwater = false;
    /// Whether the background is the haze that fog fades to, rather than a plain colour.
    bool hasBackdrop = false;
    Vector3 toSun = kUp;
    Color sunlight = Color::black;
    /// Nothing shows beyond this distance.
    float reach = 0;

    Ambience() = default;
    Ambience(const Camera& camera, const View& view);

    bool isAboveSea() const { return sea && !isUnderwater; }
    /// How much of a thing at that point shows through the fog, 0 to 1.
    float Visibility(Vector3 point) const;
    /// Sets the uniforms that all the scene's shaders share, on the one in use.
    void ApplyTo(Shader& shader) const;

private:
    struct Lamp {
        /// And its range as w.
        Vector4 position{0, 0, 0, 1};
        Color color = Color::black;
        float distance = std::numeric_limits<float>::infinity();
    };

    void TakeFog(const RenderSettings& settings);
    void TakeHaze(const RenderSettings& settings, bool showsSky);
    void TakeLight(const Light& light);

    Matrix4 viewProjection;
    Vector3 eye;
    float fogStart = 0;
    /// The share of the way to full fog for each unit past its start; 0 for no fog.
    float fogRate = 0;
    Color hazeAbove;
    Color hazeAround;
    Color hazeBelow;
    Color ambientFromAbove;
    Color ambientFromBelow;
    std::array<Lamp, 2> lamps;
};

}  // namespace reef
