#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace reef {

class RenderTexture;

/// What a camera starts from. Under the sea, and in fog, the first two both give the haze of the water.
enum class ClearMode { Skybox, SolidColor, DepthOnly, Nothing };

/// For a component beside a camera that must know when it draws.
class CameraListener {
public:
    virtual ~CameraListener() = default;

    virtual void BeforeRender() = 0;
    virtual void AfterRender() = 0;
};

/// Looks along its object's forward axis, and draws what it sees to the screen or into a texture.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw in rising order of it; those with a `targetTexture` before the rest.
    float depth = 0;
    ClearMode clearMode = ClearMode::Skybox;
    Color backgroundColor{0.02f, 0.16f, 0.3f};
    LayerMask cullingMask = LayerMask::All();
    AssetRef<RenderTexture> targetTexture;

    /// The first enabled camera whose object is tagged "MainCamera"; empty without one.
    static Ref<Camera> Main();

    Vector2 pixelSize() const;
    float aspect() const;
    View view() const;

    /// Pixels from the lower left corner, and as z the distance ahead of the camera: negative behind it.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// Whether the box touches the frustum.
    bool Sees(const Bounds& box) const { return view().frustum.Touches(box); }

    DESCRIBE(Camera,
             FIELDS(fieldOfView, nearClipPlane, farClipPlane, depth, clearMode, backgroundColor, cullingMask,
                    targetTexture),
             BETWEEN(fieldOfView, 1, 179), AT_LEAST(nearClipPlane, 0), PROPERTIES(aspect),
             NOT_ABOVE(nearClipPlane, farClipPlane))

private:
    void Enabled() override;
    void Disabled() override;

    Vector2 Spread() const;
};

}  // namespace reef
