#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;
class Image;
class Renderer;

/// Where a value exactly half-way between two results goes.
enum class MidpointRounding { ToEven, AwayFromZero };

/// Small questions about numbers and about things in the scene.
struct ExtensionMethods {
    static float Round(float f, int decimals, MidpointRounding rounding);
    /// Toward zero, to two decimals.
    static float Truncate(float f);

    /// The cosine of the angle between its forward direction and the target is above the threshold.
    static bool IsFacingTarget(Ref<Transform> transform, Ref<Transform> target, float dot_threshold);
    /// That angle is below so many degrees.
    static bool IsFacingTarget(Ref<Transform> transform, Ref<Transform> target, int angleThreshold);

    /// The first thing that a ray toward the target's position plus `offset` meets is the target itself.
    static bool HasLineOfSight(Ref<Transform> transform, Ref<Transform> target, Vector3 offset = {});
    /// The same within `distance`, and false when either is missing. Every layer blocks the view, whatever the mask.
    static bool HasLineOfSight(Ref<Transform> transform, Ref<Transform> target, LayerMask layerMask, float distance);

    static bool TryGetComponent(const SceneEntity& object, const TypeInfo& type, Ref<Component>& component);
    template <class T>
    static bool TryGetComponent(const SceneEntity& object, Ref<T>& component) {
        component = object.GetComponent<T>();
        return static_cast<bool>(component);
    }

    /// False without a camera.
    static bool IsVisibleFrom(Ref<Renderer> renderer, Ref<Camera> camera);
    static void SetColor(Ref<Image> image, Color color);
};

}  // namespace reef
