/*
 * Sets up the orbit camera, runs its frame and keeps its focal point on the target. The focal
 * point is a separate object, made at the start, made again if it is gone, and destroyed with the
 * camera. In a frame, rotation and zoom are read first, then the player's panning, and following
 * the target comes after that and overwrites the panned position. Targets from the scene, a tag or
 * a double click all pass through `SetTarget`, which keeps the renderer list in step with the
 * target.
 */
#include "game/player/camera/third_person_rpg_camera.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/data_check.h"
#include "engine/scene/world.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/sprite.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(OrbitCameraSettings, ThirdPersonRPGCamera)

void OrbitCameraSettings::CheckData(const DataCheck& check) const {
    check.ExpectOrdered(*this, "minDistance", minDistance, "maxDistance", maxDistance);
    check.ExpectOrdered(*this, "minAngleX", minAngleX, "maxAngleX", maxAngleX);
    check.ExpectOrdered(*this, "minAngleY", minAngleY, "maxAngleY", maxAngleY);
}

void ThirdPersonRPGCamera::Created() {
    // The first camera keeps `instance`. A second one destroys its whole object, not just this
    // component.
    if (instance) {
        Destroy(gameObject());
    } else {
        instance = this;
    }
}

void ThirdPersonRPGCamera::Started() {
    camera = GetComponent<Camera>();
    // The configured distance is also what the reset key goes back to. `oldDistance` starts out
    // equal, so there is nothing to ease at the start.
    oldDistance = defaultZoomDistance = distance;
    currentOffset = targetOffset;
    MakeFocalPoint();
    // A target set in the scene has not been through `SetTarget` yet, so its renderers are
    // gathered here.
    AdoptTarget();

    SetCurrentRotation(originRotation);
    const Vector3 focus = focalPoint_->position();
    transform().SetPosition(focus - oldRotation * kForward * distance);
    transform().LookAt(focus, useTargetAxis && target ? target->up() : kUp);
}

void ThirdPersonRPGCamera::Update() {
    const bool isOverInterface = IsPointerOverInterface();
    ReadRotation(isOverInterface);
    ReadZoom(isOverInterface);
    if (focalPoint_) {
        Pan();
        // The lock comes first so that pressing the follow key acts in the same frame. The target
        // is tested again because a double click may have replaced it.
        if (target) UpdateTargetLock();
        if (target) FollowTarget();
    }
    TimeIdleSpin();
    // Has to precede the search by tag, which moves the focal point as soon as it finds a target.
    if (!focalPoint_) MakeFocalPoint();
    if (!target) FindTargetByTag();
    FadeTarget();
    RestoreOccluders();
    ShowEdgeStrips();
}

void ThirdPersonRPGCamera::Destroyed() {
    DestroyObjectOf(focalPoint_);
    Destroy(edgeStrips);
    targetMats.RestoreAll();
    fadedMats.RestoreAll();
}

// The old target's materials are restored before its renderers are dropped from the list. Null is
// accepted and leaves the list empty. The focal point does not move here; `FollowTarget` brings it
// over.
void ThirdPersonRPGCamera::SetTarget(Ref<Transform> newTarget) {
    targetMats.RestoreAll();
    target = newTarget;
    targetRenderers = target ? target->GetComponentsInChildren<Renderer>() : std::vector<Ref<Renderer>>();
}

// Null is ignored. A target added twice is kept twice and weighs double in `CenterOfTargets`.
void ThirdPersonRPGCamera::AddSecondaryTarget(Ref<Transform> newTarget) {
    if (newTarget) secondaryTargets.push_back(newTarget);
}

// Removes the first match only, and does nothing if there is none.
void ThirdPersonRPGCamera::RemoveSecondaryTarget(Ref<Transform> targetToRemove) {
    const auto found = std::ranges::find(secondaryTargets, targetToRemove);
    if (found != secondaryTargets.end()) secondaryTargets.erase(found);
}

void ThirdPersonRPGCamera::MakeFocalPoint() {
    GameObject& focus = GameObject::Create("_CameraFocalPoint");
    focalPoint_ = focus.transform();
    if (audioListenerAtFocalPoint) {
        // The camera's own listener is switched off before the focal point gets one, so that the
        // two do not listen together.
        SetPartEnabled<AudioListener>(*this, false);
        focus.AddComponent<AudioListener>();
    }
    if (target) JumpToTarget();
}

void ThirdPersonRPGCamera::FindTargetByTag() {
    // Without a target this runs every frame, so an object that gets the tag later is still picked
    // up.
    const Ref<GameObject> tagged = targetTag.empty() ? nullptr : FindObjectWithTag(targetTag);
    if (!tagged) return;
    target = tagged->transform();
    AdoptTarget();
    JumpToTarget();
}

void ThirdPersonRPGCamera::AdoptTarget() {
    SetTarget(target);
    // The count keeps a target from being listed twice. Earlier targets stay in the list.
    if (target && autoAddTargetToRotate && std::ranges::count(objectsToRotate, target) == 0) {
        objectsToRotate.push_back(target);
    }
}

// Needs both a target and a focal point. The wanted and the actual position are set together,
// which leaves no way to ease over.
void ThirdPersonRPGCamera::JumpToTarget() {
    wantedFocalPosition = target->position() + target->rotation() * targetOffset;
    focalPoint_->SetPosition(wantedFocalPosition);
}

void ThirdPersonRPGCamera::UpdateTargetLock() {
    if (Service<Input>().key(keyFollowTarget).held()) {
        lockToTarget = true;
    } else if (holdToLock) {
        // With `holdToLock` off, letting go of the key keeps the lock.
        lockToTarget = false;
    }

    if (!setTargetDoubleClick || !targetDoubleClick.Poll(targetDoubleClickDelay)) return;
    if (const auto hit = PickUnderMouse(targetDoubleClickLayers)) {
        SetTarget(hit->transform());
        lockToTarget = lockOnNewTarget;
    }
}

void ThirdPersonRPGCamera::FollowTarget() {
    // In strategy view the player owns the focal point unless the lock is on.
    if (!lockToTarget && (allowEdgeMovement || allowEdgeKeys || allowMouseDrag)) return;

    const Vector3 offset = relativeOffset ? target->rotation() * targetOffset : targetOffset;
    // At a speed of 5 and a frame of 0.02 seconds, a tenth of the remaining offset is covered.
    currentOffset = smoothOffset ? Lerp(currentOffset, offset, smoothOffsetSpeed * Clock::deltaTime()) : offset;
    Vector3 goal = (focusOnAllTargets ? CenterOfTargets() : target->position()) + currentOffset;

    if (softTracking && softTrackingRadius > 0) {
        const Vector3 focus = focalPoint_->position();
        const float radii = Distance(focus, goal) / softTrackingRadius;
        // The pull grows with the distance. With a radius and a speed of 3, a goal 6 units away is
        // 2 radii off and is approached at 6 units a second; a goal within 3 units leaves the
        // focal point still.
        goal = radii > 1 ? MoveTowards(focus, goal, softTrackingSpeed * Clock::deltaTime() * radii) : focus;
    }
    focalPoint_->SetPosition(goal);
    wantedFocalPosition = goal;
}

// The main target counts as one, and secondary targets that are gone are skipped without weighing
// in. Targets at x 0, 3 and 6 give 3.
Vector3 ThirdPersonRPGCamera::CenterOfTargets() const {
    Vector3 sum = target->position();
    float count = 1;
    for (const Ref<Transform>& other : secondaryTargets) {
        if (!other) continue;
        sum += other->position();
        ++count;
    }
    return sum / count;
}

std::optional<RaycastHit> ThirdPersonRPGCamera::PickUnderMouse(LayerMask layers) const {
    constexpr float kReach = 1000;
    return Physics::Raycast(camera->ScreenPointToRay(Service<Input>().mousePosition()), kReach, layers);
}

bool ThirdPersonRPGCamera::usesTouch() const { return allowTouch && IsMobile(); }

Vector2 ThirdPersonRPGCamera::mouseAxes() const {
    return {Service<Input>().axis(mouseHorizontalAxis), Service<Input>().axis(mouseVerticalAxis)};
}

}  // namespace reef
