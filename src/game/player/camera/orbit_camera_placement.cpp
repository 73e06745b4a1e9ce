/*
 * Places the camera from `angle` and `distance`. `LateUpdate` lets the idle spin and obstacle
 * avoidance change the angle, eases the rotation, eases the distance and then shortens it for
 * collisions. The order matters, because `PullIn` casts along the rotation just eased and
 * `FadeOccluders` reaches as far as the final distance. `oldRotation` and `oldDistance` carry the
 * result into the next frame.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/player/camera/third_person_rpg_camera.h"

namespace reef {

void ThirdPersonRPGCamera::LateUpdate() {
    if (!focalPoint_) return;
    if (timeoutRotation && timeoutRotationStartAngle) angle.x += Clock::deltaTime() * timeoutRotationSpeed;
    AvoidObstacles();
    EaseRotation();
    // The shortened distance is what gets stored, so once an obstacle is gone the camera eases out
    // from there instead of jumping.
    oldDistance = PullIn(EasedDistance());
    // The shake is added to the position alone, so it does not build up in the eased values.
    transform().SetPosition(focalPoint_->position() - oldRotation * kForward * oldDistance + shakeOffset);
    transform().SetRotation(oldRotation);
    FadeOccluders();
}

Quaternion ThirdPersonRPGCamera::WantedRotation() const {
    // `angle.x` is the yaw and `angle.y` the pitch, so they change places as rotations about the x
    // and y axes.
    const Quaternion orbit = Euler(angle.y, angle.x, 0);
    return useTargetAxis && target ? target->rotation() * orbit : orbit;
}

void ThirdPersonRPGCamera::AvoidObstacles() {
    if (userInControl || !Physics::Linecast(focalPoint_->position(), transform().position(), avoidanceLayers)) {
        avoidingObject = avoidingLeft = false;
    } else if (avoidingObject) {
        angle.x += avoidingLeft ? -avoidanceSpeed : avoidanceSpeed;
    } else {
        avoidingObject = true;
        // The side is chosen once, when the view is first blocked, and kept until it clears, so
        // the camera does not waver between the two.
        avoidingLeft = IsLeftTheWayOut();
    }
}

bool ThirdPersonRPGCamera::IsLeftTheWayOut() const {
    const Vector3 eye = transform().position();
    const auto left = Physics::Linecast(focalPoint_->position(), eye - kRight, avoidanceLayers);
    const auto right = Physics::Linecast(focalPoint_->position(), eye + kRight, avoidanceLayers);
    return left && right ? Distance(right->point, eye) < Distance(left->point, eye) : !right;
}

void ThirdPersonRPGCamera::EaseRotation() {
    if (autoSmoothing) {
        // Sensitivities of (5, 4) give a rate of 8, and a joystick with (2, 1) adds 5. The sum
        // overwrites `rotationSmoothing` in every frame.
        const auto toKeepUpWith = [](Vector2 sensitivity) { return std::max(sensitivity.x, sensitivity.y) + 3; };
        rotationSmoothing = toKeepUpWith(rotationSensitivity) + (useJoystick ? toKeepUpWith(joystickSensitivity) : 0);
    }
    const bool isReturning = !userInControl && returnTimer >= returnDelay && (returnToOrigin || stayBehindTarget);
    const float rate = isReturning ? returnSmoothing : rotationSmoothing;
    oldRotation = Slerp(oldRotation, WantedRotation(), Clock::deltaTime() * rate);
}

float ThirdPersonRPGCamera::EasedDistance() const {
    constexpr float kSnapDistance = 0.001f;
    const float eased = Lerp(oldDistance, distance, Clock::deltaTime() * zoomSmoothing);
    // Easing alone would keep approaching the wanted distance, so the last bit is skipped.
    return std::abs(eased - distance) <= kSnapDistance ? distance : eased;
}

/// The distance that is left once whatever stands behind the focal point has had its say.
float ThirdPersonRPGCamera::PullIn(float unobstructed) {
    const Ray backward{focalPoint_->position(), oldRotation * -kForward};
    const float reach = distance + collisionBuffer;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(backward, reach, collisionLayers);
    if (collisionClipping) AdjustNearPlane(backward.PointAt(reach), !hits.empty());

    // The first hit that counts is taken as the nearest, so this relies on hits that are sorted by
    // distance.
    const auto nearest = std::ranges::find_if(hits, [this](const RaycastHit& hit) {
        return !(ignoreCurrentTarget && target && hit.collider->transform().IsChildOf(*target));
    });
    if (nearest == hits.end()) return unobstructed;
    // A wall at 4 with a buffer of 0.5 leaves 3.5. A camera already at 3 stays there.
    const float room = nearest->distance - collisionBuffer;
    if (room >= unobstructed) return unobstructed;
    // With the clamp, `minDistance` wins even over a wall that leaves less room.
    return clampCollision ? Clamp(room, minDistance, maxDistance) : room;
}

void ThirdPersonRPGCamera::AdjustNearPlane(Vector3 farthest, bool isBlocked) {
    float room = isBlocked ? collisionNearClipping : collisionNoClipping;
    if (!isBlocked && collisionClippingDetection) {
        // With nothing behind, the near plane may move out, but no farther than the ground below
        // the farthest point.
        if (const auto ground = Physics::Raycast({farthest, -kUp}, room, collisionLayers)) room = ground->distance;
    }
    camera->nearClipPlane = std::max(room, collisionNearClipping);
}

void ThirdPersonRPGCamera::CameraShake(float intensity, float decay) {
    // Two shakes at once would both write `shakeOffset`.
    shake.Stop();
    shake = StartRoutine(Shake(intensity == 0 ? shakeIntensity : intensity, decay == 0 ? shakeDecay : decay));
}

Routine ThirdPersonRPGCamera::Shake(float intensity, float decay) {
    // The decay is a share of `shakeIntensity`, not of the argument: at 0.5 and a decay of 0.1,
    // each frame takes off 0.05, so a shake of 0.5 lasts about ten frames.
    for (; intensity > 0; intensity -= decay * shakeIntensity) {
        shakeOffset = Random::InsideUnitSphere() * intensity;
        co_await NextFrame();
    }
    shakeOffset = {};
}

}  // namespace reef
