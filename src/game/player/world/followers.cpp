/*
 * Turns or moves objects after a target in each frame: one faces it, one jumps over it when it
 * gets too far away, and one sits at its x and z. Both followers take the player's position and
 * replace its height, through a shared helper. In the frame updates, a step whose reference is
 * unset is skipped.
 */
#include "game/player/world/followers.h"

#include "engine/render/camera.h"
#include "game/player/shark/player_controller.h"

namespace reef {
namespace {

Vector3 AtHeight(Vector3 point, float height) { return {point.x, height, point.z}; }

}  // namespace

REGISTER(CameraLookAt, FolllowPlayerAtDepth, FollowPlayer)

void CameraLookAt::Update() {
    if (target) transform().LookAt(target->position());
}

void FolllowPlayerAtDepth::Started() { mainCamera = Camera::Main(); }

void FolllowPlayerAtDepth::Update() {
    const Vector3 position = transform().position();
    // The distance includes the difference in height, so a plane more than `followDistance` above
    // or below the player is placed anew in every frame.
    if (playerController && Distance(position, playerController->transform().position()) > followDistance) {
        transform().SetPosition(PlaceOverPlayer());
    }
    if (!mainCamera) return;
    // `position` was read before the jump, but its height still holds, since the jump keeps y.
    const bool isSeenFromAbove = mainCamera->transform().position().y > position.y;
    transform().SetLocalEulerAngles({0, 0, isSeenFromAbove ? 0 : 180});
}

Vector3 FolllowPlayerAtDepth::PlaceOverPlayer() const {
    return AtHeight(playerController->transform().position(), transform().position().y);
}

Routine FolllowPlayerAtDepth::GlideToPlayer() {
    constexpr float kNearEnough = 0.1f;
    while (Distance(transform().position(), PlaceOverPlayer()) > kNearEnough) {
        // The goal is worked out again on each pass, so the glide follows a moving player. At a
        // speed of 50, a frame of 0.02 seconds moves it by at most 1.
        transform().SetPosition(
            MoveTowards(transform().position(), PlaceOverPlayer(), followSpeed * Clock::deltaTime()));
        co_await NextFrame();
    }
}

void FollowPlayer::Update() {
    transform().SetLocalScale(fieldScale);
    if (playerTransform) transform().SetPosition(AtHeight(playerTransform->position(), lockHeight));
}

}  // namespace reef
