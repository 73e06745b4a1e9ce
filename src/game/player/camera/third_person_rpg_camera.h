#pragma once

#include "game/player/camera/faded_materials.h"
#include "game/player/camera/gestures.h"
#include "game/player/camera/orbit_camera_settings.h"

namespace reef {

class Camera;
class Renderer;
struct RaycastHit;

/// Orbits a focal point that follows a target or, in strategy view, is moved by the player.
class ThirdPersonRPGCamera : public OrbitCameraSettings {
public:
    static inline Ref<ThirdPersonRPGCamera> instance;

    /// When off, the player cannot rotate, zoom or pan; the camera still returns and follows.
    bool controllable = true;

    /// The yaw and the pitch that it is easing toward.
    Vector2 currentRotation() const { return angle; }
    /// Without easing.
    void SetCurrentRotation(Vector2 yawAndPitch);
    /// After easing and collision.
    float currentDistance() const { return oldDistance; }
    /// Without easing.
    void SetCurrentDistance(float value) { oldDistance = distance = value; }
    Ref<Transform> focalPoint() const { return focalPoint_; }

    void SetTarget(Ref<Transform> newTarget);
    void AddSecondaryTarget(Ref<Transform> newTarget);
    void RemoveSecondaryTarget(Ref<Transform> targetToRemove);
    /// For either argument, 0 stands for the setting.
    void CameraShake(float intensity, float decay);
    /// Turns `objectsToRotate` to the camera's yaw.
    void RotateObjects();

    /// The direction from `from` to `to`, 0 to 360 degrees anticlockwise from +x.
    static float GetAngle(Vector2 from, Vector2 to);
    /// Brings angles that are less than a turn outside -180 to 180 back within.
    static Vector2 ClampAngle(Vector2 angles);
    static Vector3 ClampAngle(Vector3 angles);

    DESCRIBE(ThirdPersonRPGCamera, FIELDS(controllable), PROPERTIES(currentRotation, currentDistance, focalPoint),
             OPERATIONS(SetCurrentRotation, SetCurrentDistance, SetTarget, AddSecondaryTarget, RemoveSecondaryTarget,
                        CameraShake, RotateObjects))

private:
    void Created() override;
    void Started() override;
    void Update() override;
    void LateUpdate() override;
    void Destroyed() override;

    void MakeFocalPoint();
    void FindTargetByTag();
    void AdoptTarget();
    void JumpToTarget();
    void UpdateTargetLock();
    void FollowTarget();
    Vector3 CenterOfTargets() const;
    std::optional<RaycastHit> PickUnderMouse(LayerMask layers) const;
    bool usesTouch() const;
    Vector2 mouseAxes() const;

    // orbit_camera_rotation.cpp
    void ReadRotation(bool isOverInterface);
    bool IsMouseRotating() const;
    void RotateByPointer(Vector2 joystick);
    Vector2 ReadTouchRotation();
    void RotateByTwist(const Touch& first, const Touch& second);
    Vector2 ReadTouchDrag(const Touch& touch);
    bool RotateByKeys();
    void Turn(Vector2 change, bool limitPitch);
    void ReturnWhenIdle();
    bool IsReturnDue(bool needsKey, const std::vector<Key>& keys);
    void TimeIdleSpin();
    bool IsPlayerIdle() const;
    Vector2 joystickAxes() const;
    Vector2 rotationSigns() const;

    // orbit_camera_zoom.cpp
    void ReadZoom(bool isOverInterface);
    void ZoomByPinch();
    void ZoomByWheelAndKeys();
    float zoomFraction() const { return InverseLerp(minDistance, maxDistance, distance); }

    // orbit_camera_panning.cpp
    void Pan();
    Vector3 ReadTouchPan();
    Vector3 ReadEdgesAndKeys();
    bool IsPanning(Key key, bool isMouseAtEdge);
    Vector3 ReadMouseDrag();
    Quaternion PanFrame() const;
    void FollowGround();
    std::optional<float> GroundHeightBelow(Vector3 point) const;
    void KeepInBounds();
    void ShowEdgeStrips();
    bool isDragButtonHeld() const;

    // orbit_camera_placement.cpp
    Quaternion WantedRotation() const;
    void AvoidObstacles();
    bool IsLeftTheWayOut() const;
    void EaseRotation();
    float EasedDistance() const;
    float PullIn(float unobstructed);
    void AdjustNearPlane(Vector3 farthest, bool isBlocked);
    Routine Shake(float intensity, float decay);

    // orbit_camera_fading.cpp
    void FadeTarget();
    void FadeOccluders();
    void RestoreOccluders();
    void BeginFading(FadedMaterials& faded, const AssetRef<Material>& material) const;

    Ref<Camera> camera;
    Ref<Transform> focalPoint_;
    Vector3 wantedFocalPosition;
    Vector3 currentOffset;
    Vector2 angle;
    /// As eased up to the last frame.
    Quaternion oldRotation;
    float oldDistance = 0;
    float defaultZoomDistance = 0;

    bool userInControl = false;
    float returnTimer = 0;
    bool avoidingObject = false;
    bool avoidingLeft = false;

    float currentRotationTimeout = 0;
    /// Set while the idle spin lasts, to go back to afterwards.
    std::optional<Vector2> timeoutRotationStartAngle;
    Vector3 timeoutPosition;

    DoubleClick targetDoubleClick;
    DoubleClick movementDoubleClick;
    Swipe mobileSwipe;
    Swipe mobilePanSwipe;
    RepeatingKey zoomIn;
    RepeatingKey zoomOut;
    float touchTimer = 0;
    float mobileAngle = 0;

    Task shake;
    Vector3 shakeOffset;
    Ref<GameObject> edgeStrips;

    std::vector<Ref<Renderer>> targetRenderers;
    FadedMaterials targetMats;
    FadedMaterials fadedMats;
    /// Those of `fadedMats` that were in the way at the last placement.
    std::vector<const Material*> activeFadedMats;
};

}  // namespace reef
