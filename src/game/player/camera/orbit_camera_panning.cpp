/*
 * Moves the focal point by touch, screen edges, keys, mouse drag or double click. `Pan` reads one
 * pull per frame, turns it into world space and subtracts it from `wantedFocalPosition`. That
 * position is fitted to the ground and the bounds, and then `focalPoint_` follows it, at once or
 * smoothly. The methods that read input also clear `lockToTarget` where their way of panning is
 * set to do so.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_transform.h"
#include "game/player/camera/third_person_rpg_camera.h"

namespace reef {
namespace {

/// A canvas that shows a picture along each edge of the screen, `width` pixels deep.
GameObject& MakeEdgeStrips(const AssetRef<Sprite>& picture, float width) {
    GameObject& strips = GameObject::Create("Edge Strips");
    // The width is in pixels but the strip is laid out in canvas units: 20 pixels at a scale
    // factor of 2 make 10 units.
    const float depth = width / strips.AddComponent<Canvas>().scaleFactor();
    for (const char* edge : {"StretchTop", "StretchBottom", "StretchLeft", "StretchRight"}) {
        GameObject& strip = GameObject::Create(edge, strips.transform());
        strip.AddComponent<RectTransform>([&](RectTransform& rect) {
            rect.anchor = *Anchors::Parse(edge);
            // Along the edge the anchors span 1, which leaves a size of 0 there, and across it
            // they span 0, which leaves `depth`. A span of (1, 0) gives (0, `depth`).
            rect.size = (1.0f - (rect.anchor.max - rect.anchor.min)) * depth;
        });
        strip.AddComponent<RawImage>([&](RawImage& image) {
            image.texture = picture;
            image.raycastTarget = false;
        });
    }
    return strips;
}

}  // namespace

void ThirdPersonRPGCamera::Pan() {
    if (!controllable || !(allowEdgeMovement || allowEdgeKeys || allowMouseDrag || allowMovementDoubleClick)) return;

    if (allowMovementDoubleClick && movementDoubleClick.Poll(movementDoubleClickDelay)) {
        // This sets the wanted position, so the ground, the bounds and the smoothing below apply
        // to a click as well.
        if (const auto hit = PickUnderMouse(movementDoubleClickLayers)) wantedFocalPosition = hit->point;
    }

    // As in a drag, this is the way that the ground goes; the focal point goes the other way.
    Vector3 pull = usesTouch() ? ReadTouchPan() : ReadEdgesAndKeys();
    // A held drag replaces the pull of edges and keys instead of adding to it. They have been read
    // by then, so they may still have released the lock.
    if (!usesTouch() && isDragButtonHeld()) pull = ReadMouseDrag();
    wantedFocalPosition -= PanFrame() * pull * Clock::deltaTime();

    if (movementCollisionLayers != LayerMask()) FollowGround();
    // The bounds come after the ground, so they win where the ground would lift the point out of
    // the box.
    if (limitBounds) KeepInBounds();
    // At 0.02 seconds a frame and a speed of 5, a tenth of the remaining way is covered. A share
    // of 1 arrives in the same frame.
    const float share = movementSmoothing ? Clock::deltaTime() * movementSmoothSpeed : 1;
    focalPoint_->SetPosition(Lerp(focalPoint_->position(), wantedFocalPosition, share));
}

// The early returns come before the lock is touched, so fingers that do not pan leave it alone.
Vector3 ThirdPersonRPGCamera::ReadTouchPan() {
    const std::span<const Touch> touches = Service<Input>().touches();
    if (touches.empty()) return {};

    Vector2 pull;
    if (mobilePanType == PanControlType::Drag) {
        if (std::ssize(touches) != mobilePanningTouchCount) return {};
        pull = touches[0].movement * touchSensitivity;
    } else {
        pull = mobilePanSwipe.Poll(touches[0], mobilePanSwipeActiveTime, mobilePanSwipeMinDistance) *
               mobilePanSwipeDistance;
        // A stroke that ended in time but was too short gives no pull, yet it goes on to release
        // the lock.
        if (!mobilePanSwipe.hasEnded()) return {};
    }
    if (mobilePanBreakTargetLock) lockToTarget = false;
    return {pull.x, 0, pull.y};
}

Vector3 ThirdPersonRPGCamera::ReadEdgesAndKeys() {
    const Vector2 mouse = Service<Input>().mousePosition();
    const Vector2 farEdges = Service<Screen>().size() - edgePadding;

    Vector3 pull;
    // Up wins over down when both apply, as left does over right. The pull is negative because
    // `Pan` subtracts it, which sends the focal point forward.
    if (IsPanning(keyMoveUp, mouse.y >= farEdges.y)) {
        pull.z = -scrollSpeed;
    } else if (IsPanning(keyMoveDown, mouse.y <= edgePadding)) {
        pull.z = scrollSpeed;
    }
    if (IsPanning(keyMoveLeft, mouse.x <= edgePadding)) {
        pull.x = scrollSpeed;
    } else if (IsPanning(keyMoveRight, mouse.x >= farEdges.x)) {
        pull.x = -scrollSpeed;
    }
    return pull;
}

/// Also releases the lock on the target, where this way of panning does that.
bool ThirdPersonRPGCamera::IsPanning(Key key, bool isMouseAtEdge) {
    const Input& input = Service<Input>();
    const bool byKey = allowEdgeKeys && input.key(key).held();
    const bool byEdge = allowEdgeMovement && isMouseAtEdge && input.isMouseInside();
    // A held key decides by itself: if keys keep the lock, a mouse at the edge in the same frame
    // does not release it.
    if (byKey ? edgeKeysBreakLock : byEdge && edgeMovementBreaksLock) lockToTarget = false;
    return byKey || byEdge;
}

Vector3 ThirdPersonRPGCamera::ReadMouseDrag() {
    if (mouseDragBreaksLock) lockToTarget = false;
    // Without the automatic adjustment the fraction is 0, which selects `mouseMinDragSensitivity`.
    const float zoom = autoAdjustDragSensitivity ? zoomFraction() : 0;
    const Vector2 signs(mouseDragInvertHorizontal ? -1 : 1, mouseDragInvertVertical ? -1 : 1);
    const Vector2 drag = mouseAxes() * Lerp(mouseMinDragSensitivity, mouseMaxDragSensitivity, zoom) * signs;
    return mouseDragZtoY ? Vector3(drag.x, drag.y, 0) : Vector3(drag.x, 0, drag.y);
}

bool ThirdPersonRPGCamera::isDragButtonHeld() const {
    return allowMouseDrag && Service<Input>().mouseButton(mouseDragButton).held();
}

Quaternion ThirdPersonRPGCamera::PanFrame() const {
    // Such a drag moves in the camera's own plane, so it needs the full rotation, pitch included.
    // Other panning needs the heading alone, to stay level.
    if (mouseDragZtoY && mouseDragLocalY && isDragButtonHeld()) return transform().rotation();
    // From the right-hand side, which has a heading even when the camera looks straight down.
    return LookRotation(Cross(transform().right(), kUp));
}

void ThirdPersonRPGCamera::FollowGround() {
    constexpr int kHighpointProbes = 12;
    // Where the probe finds nothing, the ground counts as height 0.
    float ground = GroundHeightBelow(wantedFocalPosition).value_or(0);
    for (int i = 0; highpointDetection && i < kHighpointProbes; ++i) {
        // The samples run from the focal point to eleven twelfths of the way to the camera, so
        // that a ridge between the two lifts the point. A probe without a hit leaves the highest
        // ground so far.
        const Vector3 point = Lerp(wantedFocalPosition, transform().position(), float(i) / kHighpointProbes);
        ground = std::max(ground, GroundHeightBelow(point).value_or(ground));
    }
    const float share = movementCollisionSmoothing ? Clock::deltaTime() * movementCollisionSmoothingSpeed : 1;
    wantedFocalPosition.y = Lerp(wantedFocalPosition.y, ground + movementHitBuffer, share);
}

std::optional<float> ThirdPersonRPGCamera::GroundHeightBelow(Vector3 point) const {
    // The probe starts above the point and reaches as far below it: a `movementHitDistance` of 10
    // covers ground from 10 above to 10 below.
    const Ray probe{point + kUp * movementHitDistance, -kUp};
    const auto hit = Physics::Raycast(probe, 2 * movementHitDistance, movementCollisionLayers);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

void ThirdPersonRPGCamera::KeepInBounds() {
    // `boundOrigin` is an offset from the target in the first case and a world position in the
    // second. The box extends half of `boundSize` to each side of the center.
    const Vector3 center = boundsOriginOnTarget && target ? target->position() + boundOrigin : boundOrigin;
    wantedFocalPosition = glm::clamp(wantedFocalPosition, center - boundSize / 2.0f, center + boundSize / 2.0f);
}

// A set that exists is kept as it is, so a new picture or padding shows once the strips have been
// destroyed and made again.
void ThirdPersonRPGCamera::ShowEdgeStrips() {
    if (!allowEdgeMovement || !showEdges || !edgeTexture) {
        Destroy(edgeStrips);
    } else if (!edgeStrips) {
        edgeStrips = MakeEdgeStrips(edgeTexture, edgePadding);
    }
}

}  // namespace reef
