/*
 * Casts a ray from the main camera through a point of the screen and invokes one of two events by
 * the tag of what it hits.
 */
#include "game/actors/weapons/tag_in_line_of_sight.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace reef {

REGISTER(TagInLineOfSight)

void TagInLineOfSight::PhysicsStep() {
    // Only x and y of the widget's position count, taken as screen coordinates. Without a widget,
    // a 1920 by 1080 screen gives (960, 540).
    const Vector2 screenVector = source ? Vector2(source->position()) : Service<Screen>().size() / 2.0f;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenVector), Physics::kUnlimited, layerMask);
    if (!hit) return;
    Log::Info("hit ({:.1f}, {:.1f}, {:.1f})", hit->point.x, hit->point.y, hit->point.z);
    (hit->collider->gameObject().tag() == tag ? onSuccess : onFail).Invoke();
}

}  // namespace reef
