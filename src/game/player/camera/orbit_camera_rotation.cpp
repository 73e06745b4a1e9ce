/*
 * Turns input into `angle`, with yaw in x and pitch in y, in degrees. `ReadRotation` tries
 * joystick, mouse and touch first and then the keys, and hands an idle camera to `ReturnWhenIdle`.
 * `Turn` applies the signs, the limits and the wrapping for pointer and keys alike.
 * `userInControl` and `returnTimer` hold the outcome, which also steers easing and obstacle
 * avoidance. `TimeIdleSpin` separately remembers the angle from before an idle spin, and restores
 * it when the player acts.
 */
#include <algorithm>

#include "engine/input/display.h"
#include "engine/input/input.h"
#include "game/player/camera/third_person_rpg_camera.h"
#include "game/player/input/input_controller.h"

namespace reef {
namespace {

/// Whether one of the mouse buttons that are switched on is held.
bool IsMouseHeld(bool left, bool middle, bool right) {
    const Input& input = Service<Input>();
    return (left && input.mouseButton(MouseButton::Left).held()) ||
           (middle && input.mouseButton(MouseButton::Middle).held()) ||
           (right && input.mouseButton(MouseButton::Right).held());
}

// Corrects by one turn at most: 190 becomes -170, but 600 becomes 240.
float Wrap(float degrees) { return degrees < -180 ? degrees + 360 : degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

float ThirdPersonRPGCamera::GetAngle(Vector2 from, Vector2 to) {
    // The direction from the first point to the second, counted from 0 to 360 because of the added
    // half turn. From (0, 0) to (0, 1) it is 90.
    return std::atan2(from.y - to.y, from.x - to.x) * kRadiansToDegrees + 180;
}

Vector2 ThirdPersonRPGCamera::ClampAngle(Vector2 angles) { return {Wrap(angles.x), Wrap(angles.y)}; }
Vector3 ThirdPersonRPGCamera::ClampAngle(Vector3 angles) { return {Wrap(angles.x), Wrap(angles.y), Wrap(angles.z)}; }

void ThirdPersonRPGCamera::SetCurrentRotation(Vector2 yawAndPitch) {
    angle = yawAndPitch;
    // Setting the eased rotation as well makes the camera take the new angles without a glide.
    oldRotation = WantedRotation();
}

void ThirdPersonRPGCamera::RotateObjects() {
    for (const Ref<Transform>& turned : objectsToRotate) {
        // Yaw alone, so that the objects stay upright when the camera tilts.
        if (turned) turned->SetEulerAngles({0, angle.x, 0});
    }
}

void ThirdPersonRPGCamera::ReadRotation(bool isOverInterface) {
    const Vector2 joystick = useJoystick ? joystickAxes() : Vector2();
    const bool isTouched = allowTouch && !Service<Input>().touches().empty();
    const bool mayRotate = controllable && allowRotation && !(isOverInterface && disableRotationOverGui);

    // A resting finger or a held button counts as control even without movement, which keeps the
    // camera from returning.
    if (mayRotate && (joystick != Vector2() || IsMouseRotating() || isTouched)) {
        userInControl = true;
        RotateByPointer(joystick);
    } else {
        // The keys are also tried when the pointer is barred for being over the interface.
        // `RotateByKeys` turns the camera as it is asked, so it must come last in the condition.
        userInControl = controllable && allowRotationKeys && RotateByKeys();
    }

    if (userInControl) {
        returnTimer = 0;
    } else {
        ReturnWhenIdle();
    }
}

bool ThirdPersonRPGCamera::IsMouseRotating() const {
    const bool isLooking = mouseLook && (Service<Display>().isCursorLocked || !disableWhileUnlocked);
    return isLooking || IsMouseHeld(allowRotationLeft, allowRotationMiddle, allowRotationRight);
}

void ThirdPersonRPGCamera::RotateByPointer(Vector2 joystick) {
    Vector2 movement = joystick * joystickSensitivity;
    if (usesTouch()) {
        movement += ReadTouchRotation();
    } else if (IsMouseRotating()) {
        movement += mouseAxes() * rotationSensitivity;
    }
    // The vertical part is negated, since a larger pitch looks farther down. The pitch limits
    // depend on `limitAngleY` here, whereas the keys always keep to them.
    Turn({movement.x, -movement.y}, limitAngleY);

    // Read after the turn, so that the origin includes this frame's movement.
    if (InputController::GetKey(setOriginKey) || IsMouseHeld(setOriginLeft, setOriginMiddle, setOriginRight))
        originRotation = angle;
    if (lockCursor && joystick == Vector2() && (mouseLook || IsMouseHeld(lockLeft, lockMiddle, lockRight))) {
        Service<Display>().isCursorLocked = true;
    }
    if (rotateObjects && (mouseLook || IsMouseHeld(rotateObjectsLeft, rotateObjectsMiddle, rotateObjectsRight))) {
        RotateObjects();
    }
}

/// A drag gives a movement, as the mouse does. A swipe or a twist turns the camera by itself.
Vector2 ThirdPersonRPGCamera::ReadTouchRotation() {
    const std::span<const Touch> touches = Service<Input>().touches();
    switch (mobileRotationType) {
        case RotationControlType::Swipe:
            if (touches.size() != 1) break;
            // This goes straight into `angle` and returns no movement. The call to `Turn` that
            // follows still limits and wraps the sum.
            angle += mobileSwipe.Poll(touches[0], mobileSwipeActiveTime, mobileSwipeMinDistance) *
                     mobileSwipeRotationAmount * rotationSigns();
            break;
        case RotationControlType::TwoTouchRotate:
            if (touches.size() == 2) RotateByTwist(touches[0], touches[1]);
            break;
        case RotationControlType::Drag:
            // The check for no touches matters when the configured count is 0, as there would be
            // no first touch to read.
            if (touches.empty() || std::ssize(touches) != mobileDragRotationTouchCount) break;
            return ReadTouchDrag(touches[0]);
    }
    return {};
}

void ThirdPersonRPGCamera::RotateByTwist(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float twist = GetAngle(first.position, second.position);
    if (either(TouchPhase::Began)) {
        // A finger that has just landed sets a new reference, or the camera would jump by the
        // difference from the previous pair.
        mobileAngle = twist;
    } else if (either(TouchPhase::Moved)) {
        // Wrapping takes the short way round: from 359 to 1 the difference is 358, which becomes
        // -2.
        angle.x += Wrap(mobileAngle - twist) * touchSensitivity;
        mobileAngle = twist;
    }
}

Vector2 ThirdPersonRPGCamera::ReadTouchDrag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) touchTimer = 0;
    if (touch.phase == TouchPhase::Began || touch.isOver()) return {};
    // The finger must stay down for `mobileRotationDelay` before it turns the camera, and its
    // movement until then is discarded.
    if (touchTimer >= mobileRotationDelay) return touch.movement * touchSensitivity;
    touchTimer += Clock::deltaTime();
    return {};
}

/// Returns whether any of the keys is held, even if they cancel out.
bool ThirdPersonRPGCamera::RotateByKeys() {
    const bool left = InputController::GetKey(keyRotateLeft);
    const bool right = InputController::GetKey(keyRotateRight);
    const bool up = InputController::GetKey(keyRotateUp);
    const bool down = InputController::GetKey(keyRotateDown);
    if (!left && !right && !up && !down) return false;
    Turn(Vector2(left - right, up - down) * rotationKeySensitivity, true);
    return true;
}

void ThirdPersonRPGCamera::Turn(Vector2 change, bool limitPitch) {
    angle += change * rotationSigns();
    if (limitAngleX) angle.x = Clamp(angle.x, minAngleX, maxAngleX);
    if (limitPitch) angle.y = Clamp(angle.y, minAngleY, maxAngleY);
    // Wrapping comes after the limits. With limits of -180 and 180, a turn from 175 by 10 stops at
    // 180. Wrapped first, it would be -175, pass the limits and land on the other side.
    angle = ClampAngle(angle);
}

void ThirdPersonRPGCamera::ReturnWhenIdle() {
    if (InputController::GetKey(setOriginKey)) originRotation = angle;
    if (returnToOrigin && IsReturnDue(returnToOriginOnKey, returnToOriginKeys)) angle = originRotation;
    // When both returns are due, this one replaces the yaw and leaves the pitch of the origin.
    if (target && stayBehindTarget && IsReturnDue(stayBehindTargetOnKey, stayBehindTargetKeys)) {
        angle.x = target->eulerAngles().y;
    }
    Service<Display>().isCursorLocked = false;
}

bool ThirdPersonRPGCamera::IsReturnDue(bool needsKey, const std::vector<Key>& keys) {
    // The timer advances here, so it stands still while neither kind of return is switched on.
    // `ReadRotation` sets it to 0 at the next input.
    if (returnTimer < returnDelay) returnTimer += Clock::deltaTime();
    // When a key is needed, an empty list means that the return does not come due.
    return returnTimer >= returnDelay && (!needsKey || std::ranges::any_of(keys, InputController::GetKey));
}

void ThirdPersonRPGCamera::TimeIdleSpin() {
    if (timeoutRotation && !timeoutRotationStartAngle) {
        currentRotationTimeout += Clock::deltaTime();
        // The saved angle doubles as the sign that the spin is on, which `LateUpdate` checks
        // before it turns the camera.
        if (currentRotationTimeout >= timeoutRotationDelay) timeoutRotationStartAngle = angle;
    }
    if (timeoutRotation && IsPlayerIdle()) return;

    // Reached when the player acts or the feature is switched off. The camera goes back to where
    // the spin began, and the wait starts over.
    if (timeoutRotationStartAngle) angle = *timeoutRotationStartAngle;
    timeoutRotationStartAngle.reset();
    currentRotationTimeout = 0;
    timeoutPosition = wantedFocalPosition;
}

bool ThirdPersonRPGCamera::IsPlayerIdle() const {
    constexpr float kSlack = 0.1f;
    // The focal point may drift by up to 0.1 from where it was at the last activity, so slight
    // movement does not end the wait.
    return !Service<Input>().isAnyKeyHeld() && mouseAxes() == Vector2() && joystickAxes() == Vector2() &&
           Distance(wantedFocalPosition, timeoutPosition) <= kSlack;
}

Vector2 ThirdPersonRPGCamera::joystickAxes() const {
    return {Service<Input>().axis(joystickHorizontalAxis), Service<Input>().axis(joystickVerticalAxis)};
}

Vector2 ThirdPersonRPGCamera::rotationSigns() const { return {invertRotationX ? -1 : 1, invertRotationY ? -1 : 1}; }

}  // namespace reef
