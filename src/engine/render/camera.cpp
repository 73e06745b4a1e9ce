/*
 * Turns a camera's settings and transform into the matrices and frustum used for drawing, and
 * converts between pixels and the world. The view and both conversions rest on the same `Spread`,
 * the half extents of the picture at distance 1, so they agree on what lies where. An enabled
 * camera is listed in the render scene, where the search for the main one looks first.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace reef {
namespace {

/// Neither the near plane nor the depth of the frustum may come to nothing.
constexpr float kLeastDistance = 0.01f;

}  // namespace

REGISTER(Camera)

Ref<Camera> Camera::Main() {
    for (Camera* camera : Service<RenderScene>().cameras) {
        if (camera->gameObject().tag() == "MainCamera") return camera;
    }
    // While a scene wakes, one that comes later in the file is not in that list yet.
    const Ref<GameObject> object = FindObjectWithTag("MainCamera");
    const Ref<Camera> camera = object ? object->GetComponent<Camera>() : nullptr;
    return camera && camera->enabled() ? camera : nullptr;
}

Vector2 Camera::pixelSize() const {
    return targetTexture ? Vector2(targetTexture->width, targetTexture->height) : Service<Screen>().size();
}

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

View Camera::view() const {
    View view{.position = transform().position(),
              .rotation = transform().rotation(),
              .pixelSize = pixelSize(),
              .spread = Spread(),
              .cullingMask = cullingMask};
    const float near = std::max(nearClipPlane, kLeastDistance);
    // The projection divides by the distance between the two planes, so the far one is kept beyond
    // the near one.
    view.farClipPlane = std::max(farClipPlane, near + kLeastDistance);
    const Vector2 corner = view.spread * near;
    view.viewProjection = glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, near, view.farClipPlane) *
                          glm::inverse(ComposeMatrix(view.position, view.rotation, Vector3(1)));
    view.frustum = Frustum(view.viewProjection);
    return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 local = transform().InverseTransformDirection(point - transform().position());
    // Divided by the spread, the slope runs from -1 to 1 across the picture. For a view 800 pixels
    // wide with a horizontal spread of 2, local x 5 at z 10 gives 0.5, then 0.25, then (0.25 + 1)
    // / 2 * 800 = 500.
    const Vector2 slope(Ratio(local.x, local.z), Ratio(local.y, local.z));
    return {(slope / Spread() + 1.0f) / 2.0f * pixelSize(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector2 slope = (Vector2(point) / pixelSize() * 2.0f - 1.0f) * Spread();
    return transform().position() + transform().TransformDirection(Vector3(slope, 1) * point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 ahead = ScreenToWorldPoint({point, 1}) - transform().position();
    // `ahead` measures 1 along the forward axis, not in total, so scaling it before it is
    // normalized reaches the near plane for pixels off the centre too.
    return {transform().position() + ahead * nearClipPlane, Normalized(ahead)};
}

void Camera::Enabled() { Service<RenderScene>().cameras.push_back(this); }

void Camera::Disabled() { std::erase(Service<RenderScene>().cameras, this); }

Vector2 Camera::Spread() const {
    // Half of 180 degrees would have no finite tangent, hence the clamp.
    return Vector2(aspect(), 1) * std::tan(Clamp(fieldOfView, 1.0f, 179.0f) / 2 * kDegreesToRadians);
}

}  // namespace reef
