#pragma once

#include "engine/input/keys.h"
#include "engine/scene/component.h"

namespace reef {

class Sprite;

/// All that a scene can tune on a `ThirdPersonRPGCamera`. A "speed" or "smoothing" without a unit is the share
/// of the remaining way that is covered in a second.
class OrbitCameraSettings : public Component {
public:
    enum class RotationControlType { Swipe, TwoTouchRotate, Drag };
    enum class PanControlType { Swipe, Drag };

    // Collision and avoidance.

    /// Layers that pull the camera in.
    LayerMask collisionLayers;
    /// Layers that make the camera swing aside.
    LayerMask avoidanceLayers;
    /// The distance kept from a hit.
    float collisionBuffer = 0.2f;
    /// Moves the near plane between the two values below.
    bool collisionClipping = false;
    float collisionNearClipping = 0.01f;
    float collisionNoClipping = 0.01f;
    /// Lets the ground below the camera bring the near plane closer.
    bool collisionClippingDetection = false;
    /// Layers that fade when they come between camera and focal point.
    LayerMask collisionAlphaLayers;
    /// Degrees a frame.
    float avoidanceSpeed = 0.5f;
    bool ignoreCurrentTarget = true;
    /// Keeps a pulled-in camera within the zoom range.
    bool clampCollision = true;
    bool showCollisionDebugLines = false;

    // The target, and how it is followed.

    bool setTargetDoubleClick = false;
    LayerMask targetDoubleClickLayers;
    float targetDoubleClickDelay = 0.25f;
    bool lockOnNewTarget = true;
    Ref<Transform> target;
    std::vector<Ref<Transform>> secondaryTargets;
    /// Follows the average of the target and the secondary ones.
    bool focusOnAllTargets = false;
    /// A missing target is looked for by this tag.
    std::string targetTag;
    Vector3 targetOffset;
    bool smoothOffset = true;
    float smoothOffsetSpeed = 5;
    /// The offset turns with the target.
    bool relativeOffset = true;
    /// The camera's angles count from the target's rotation.
    bool useTargetAxis = false;
    /// The target may move within the radius before the focal point follows.
    bool softTracking = false;
    float softTrackingRadius = 3;
    float softTrackingSpeed = 3;
    float shakeIntensity = 0.25f;
    float shakeDecay = 0.05f;
    bool audioListenerAtFocalPoint = false;

    // Strategy view, in which the player moves the focal point.

    bool allowMovementDoubleClick = false;
    LayerMask movementDoubleClickLayers;
    float movementDoubleClickDelay = 0.25f;
    bool allowMouseDrag = false;
    bool mouseDragInvertHorizontal = false;
    bool mouseDragInvertVertical = false;
    bool mouseDragBreaksLock = false;
    MouseButton mouseDragButton = MouseButton::None;
    /// A vertical drag moves up and down instead of forward.
    bool mouseDragZtoY = false;
    /// With `mouseDragZtoY`, drags along the camera's own axes.
    bool mouseDragLocalY = false;
    bool autoAdjustDragSensitivity = true;
    Vector2 mouseMinDragSensitivity{5, 5};
    Vector2 mouseMaxDragSensitivity{20, 20};
    bool allowEdgeMovement = false;
    bool edgeMovementBreaksLock = false;
    bool allowEdgeKeys = false;
    bool edgeKeysBreakLock = false;
    /// The ground that the focal point follows.
    LayerMask movementCollisionLayers;
    bool movementCollisionSmoothing = true;
    float movementCollisionSmoothingSpeed = 5;
    /// Ground probes start this far above, and reach twice as far.
    float movementHitDistance = 50;
    /// The height kept above the ground.
    float movementHitBuffer = 1;
    /// Also probes between the focal point and the camera.
    bool highpointDetection = true;
    bool movementCollisionDebug = false;
    bool lockToTarget = false;
    /// The lock lasts only while `keyFollowTarget` is held.
    bool holdToLock = true;
    bool limitBounds = false;
    bool boundsOriginOnTarget = false;
    Vector3 boundOrigin;
    Vector3 boundSize;
    /// In pixels.
    float edgePadding = 20;
    /// Units a second.
    float scrollSpeed = 10;
    Key keyFollowTarget = Key::Space;
    Key keyMoveUp = Key::W;
    Key keyMoveDown = Key::S;
    Key keyMoveLeft = Key::A;
    Key keyMoveRight = Key::D;
    bool showEdges = false;
    AssetRef<Sprite> edgeTexture;
    bool movementSmoothing = true;
    float movementSmoothSpeed = 5;

    // Rotation. In a pair of angles, x is the yaw and y the pitch.

    bool allowRotation = true;
    bool disableRotationOverGui = true;
    std::string mouseHorizontalAxis = "Mouse X";
    std::string mouseVerticalAxis = "Mouse Y";
    bool invertRotationX = false;
    bool invertRotationY = false;
    /// The mouse rotates without a button.
    bool mouseLook = false;
    /// Mouse look needs a locked cursor.
    bool disableWhileUnlocked = true;
    bool useJoystick = false;
    Vector2 joystickSensitivity{1, 1};
    std::string joystickHorizontalAxis = "JoystickHorizontal";
    std::string joystickVerticalAxis = "JoystickVertical";
    bool allowRotationLeft = true;
    bool allowRotationMiddle = true;
    bool allowRotationRight = true;
    Vector2 originRotation;
    bool returnToOrigin = false;
    bool returnToOriginOnKey = false;
    std::vector<Key> returnToOriginKeys;
    bool stayBehindTarget = false;
    bool stayBehindTargetOnKey = false;
    std::vector<Key> stayBehindTargetKeys;
    Key setOriginKey = Key::None;
    bool setOriginLeft = false;
    bool setOriginMiddle = false;
    bool setOriginRight = false;
    bool limitAngleX = false;
    bool limitAngleY = true;
    float minAngleX = -180;
    float maxAngleX = 180;
    float minAngleY = -90;
    float maxAngleY = 90;
    float rotationSmoothing = 5;
    /// Derives `rotationSmoothing` from the sensitivities.
    bool autoSmoothing = true;
    float returnSmoothing = 5;
    float returnDelay = 0;
    Vector2 rotationSensitivity{5, 5};
    bool lockCursor = true;
    bool lockLeft = true;
    bool lockMiddle = true;
    bool lockRight = true;
    bool allowRotationKeys = true;
    Key keyRotateUp = Key::Keypad5;
    Key keyRotateDown = Key::Keypad2;
    Key keyRotateLeft = Key::Keypad1;
    Key keyRotateRight = Key::Keypad3;
    /// Degrees a frame.
    Vector2 rotationKeySensitivity{3, 3};
    bool rotateObjects = false;
    std::vector<Ref<Transform>> objectsToRotate;
    bool autoAddTargetToRotate = false;
    bool rotateObjectsLeft = false;
    bool rotateObjectsMiddle = false;
    bool rotateObjectsRight = false;
    /// Circles the focal point while the player is idle.
    bool timeoutRotation = false;
    float timeoutRotationDelay = 5;
    /// Degrees a second.
    float timeoutRotationSpeed = 7;

    // Zoom.

    bool allowZoom = true;
    bool disableZoomOverGui = true;
    float distance = 7;
    float minDistance = 0;
    float maxDistance = 10;
    bool autoAdjustZoomSpeed = false;
    float zoomSpeed = 1;
    float minZoomSpeed = 1;
    float maxZoomSpeed = 10;
    float zoomSmoothing = 5;
    bool invertZoom = false;
    bool allowZoomKeys = true;
    Key keyZoomIn = Key::Home;
    Key keyZoomOut = Key::End;
    /// Seconds before a held zoom key repeats.
    float keyZoomDelay = 0.5f;
    float zoomKeySensitivity = 0.1f;
    Key keyResetZoom = Key::None;

    // Fading.

    bool fadeCurrentTarget = true;
    /// The target is invisible at this distance, and solid one unit farther.
    float fadeDistance = 1;
    /// The alpha that things in the way fade to.
    float fadeAmount = 0.25f;
    float alphaFadeSpeed = 10;
    /// Makes faded materials see-through, with `transparentShader`. Without it only the alpha of occluders changes.
    bool replaceShaders = false;
    /// "Standard" when empty.
    std::string transparentShader;

    // Touch, on a phone. Distances are in pixels, times in seconds.

    bool allowTouch = false;
    float touchSensitivity = 0.7f;
    RotationControlType mobileRotationType = RotationControlType::Drag;
    int mobileDragRotationTouchCount = 1;
    float mobileRotationDelay = 0.5f;
    float mobileSwipeActiveTime = 0.5f;
    float mobileSwipeMinDistance = 150;
    Vector2 mobileSwipeRotationAmount{45, 45};
    PanControlType mobilePanType = PanControlType::Drag;
    int mobilePanningTouchCount = 3;
    float mobilePanSwipeActiveTime = 0.5f;
    float mobilePanSwipeMinDistance = 150;
    Vector2 mobilePanSwipeDistance{5, 5};
    bool mobilePanBreakTargetLock = true;
    bool autoAdjustMobileZoomSpeed = false;
    float minMobileZoomSpeed = 0.1f;
    float maxMobileZoomSpeed = 0.7f;
    float mobileZoomSpeed = 0.1f;

    DESCRIBE(OrbitCameraSettings,
             FIELDS(collisionLayers, avoidanceLayers, collisionBuffer, collisionClipping, collisionNearClipping,
                    collisionNoClipping, collisionClippingDetection, collisionAlphaLayers, avoidanceSpeed,
                    ignoreCurrentTarget, clampCollision, showCollisionDebugLines),
             FIELDS(setTargetDoubleClick, targetDoubleClickLayers, targetDoubleClickDelay, lockOnNewTarget, target,
                    secondaryTargets, focusOnAllTargets, targetTag, targetOffset, smoothOffset, smoothOffsetSpeed,
                    relativeOffset, useTargetAxis, softTracking, softTrackingRadius, softTrackingSpeed, shakeIntensity,
                    shakeDecay, audioListenerAtFocalPoint),
             FIELDS(allowMovementDoubleClick, movementDoubleClickLayers, movementDoubleClickDelay, allowMouseDrag,
                    mouseDragInvertHorizontal, mouseDragInvertVertical, mouseDragBreaksLock, mouseDragButton,
                    mouseDragZtoY, mouseDragLocalY, autoAdjustDragSensitivity, mouseMinDragSensitivity,
                    mouseMaxDragSensitivity, allowEdgeMovement, edgeMovementBreaksLock, allowEdgeKeys,
                    edgeKeysBreakLock, movementCollisionLayers, movementCollisionSmoothing,
                    movementCollisionSmoothingSpeed, movementHitDistance, movementHitBuffer, highpointDetection,
                    movementCollisionDebug, lockToTarget, holdToLock, limitBounds, boundsOriginOnTarget, boundOrigin,
                    boundSize, edgePadding, scrollSpeed, keyFollowTarget, keyMoveUp, keyMoveDown, keyMoveLeft,
                    keyMoveRight, showEdges, edgeTexture, movementSmoothing, movementSmoothSpeed),
             FIELDS(allowRotation, disableRotationOverGui, mouseHorizontalAxis, mouseVerticalAxis, invertRotationX,
                    invertRotationY, mouseLook, disableWhileUnlocked, useJoystick, joystickSensitivity,
                    joystickHorizontalAxis, joystickVerticalAxis, allowRotationLeft, allowRotationMiddle,
                    allowRotationRight, originRotation, returnToOrigin, returnToOriginOnKey, returnToOriginKeys,
                    stayBehindTarget, stayBehindTargetOnKey, stayBehindTargetKeys, setOriginKey, setOriginLeft,
                    setOriginMiddle, setOriginRight, limitAngleX, limitAngleY, minAngleX, maxAngleX, minAngleY,
                    maxAngleY, rotationSmoothing, autoSmoothing, returnSmoothing, returnDelay, rotationSensitivity,
                    lockCursor, lockLeft, lockMiddle, lockRight, allowRotationKeys, keyRotateUp, keyRotateDown,
                    keyRotateLeft, keyRotateRight, rotationKeySensitivity, rotateObjects, objectsToRotate,
                    autoAddTargetToRotate, rotateObjectsLeft, rotateObjectsMiddle, rotateObjectsRight, timeoutRotation,
                    timeoutRotationDelay, timeoutRotationSpeed),
             FIELDS(allowZoom, disableZoomOverGui, distance, minDistance, maxDistance, autoAdjustZoomSpeed, zoomSpeed,
                    minZoomSpeed, maxZoomSpeed, zoomSmoothing, invertZoom, allowZoomKeys, keyZoomIn, keyZoomOut,
                    keyZoomDelay, zoomKeySensitivity, keyResetZoom),
             FIELDS(fadeCurrentTarget, fadeDistance, fadeAmount, alphaFadeSpeed, replaceShaders, transparentShader),
             FIELDS(allowTouch, touchSensitivity, mobileRotationType, mobileDragRotationTouchCount, mobileRotationDelay,
                    mobileSwipeActiveTime, mobileSwipeMinDistance, mobileSwipeRotationAmount, mobilePanType,
                    mobilePanningTouchCount, mobilePanSwipeActiveTime, mobilePanSwipeMinDistance,
                    mobilePanSwipeDistance, mobilePanBreakTargetLock, autoAdjustMobileZoomSpeed, minMobileZoomSpeed,
                    maxMobileZoomSpeed, mobileZoomSpeed),
             AT_LEAST(collisionBuffer, 0), AT_LEAST(distance, 0), AT_LEAST(minDistance, 0), AT_LEAST(maxDistance, 0),
             AT_LEAST(zoomSmoothing, 0), AT_LEAST(keyZoomDelay, 0), BETWEEN(fadeAmount, 0, 1),
             AT_LEAST(alphaFadeSpeed, 0), AT_LEAST(rotationSmoothing, 0), AT_LEAST(returnSmoothing, 0),
             AT_LEAST(returnDelay, 0), AT_LEAST(mobileDragRotationTouchCount, 0), AT_LEAST(mobilePanningTouchCount, 0),
             AT_LEAST(shakeDecay, 0), AT_LEAST(shakeIntensity, 0), AT_LEAST(targetDoubleClickDelay, 0),
             AT_LEAST(movementDoubleClickDelay, 0), AT_LEAST(timeoutRotationDelay, 0), AT_LEAST(mobileRotationDelay, 0),
             AT_LEAST(mobileSwipeActiveTime, 0), AT_LEAST(mobilePanSwipeActiveTime, 0))

protected:
    OrbitCameraSettings() = default;

private:
    void CheckData(const DataCheck& check) const override;
};

}  // namespace reef
