/*
 * Gives each tracker its own reticle, copied from the prefab that the HUD holds, and moves it to
 * the tracker's screen position after the frame's updates. The tracker takes the player, the
 * layers and the range from the HUD for its line of sight test. The reticle knows its tracker and
 * passes the tracker's transform to the player when the fire button goes down over it.
 */
#include "game/actors/weapons/targeting_hud.h"

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/image.h"
#include "game/actors/weapons/player.h"
#include "game/core/objects/extension_methods.h"
#include "game/ui/transitions/canvas_group_transition.h"

namespace reef {

REGISTER(TargetingHUD, TargetingHUDReticle, TargetingHUDTracker)

void TargetingHUD::Enabled() {
    const auto first = FindComponent<Player>();
    player = first ? &first->transform() : nullptr;
}

void TargetingHUDReticle::Created() {
    rectTransform = GetComponent<RectTransform>();
    player = FindComponent<Player>();
    reticleTransition = GetComponent<CanvasGroupTransition>();
}

void TargetingHUDReticle::Update() {
    if (!player || !tracker || !Service<Input>().button(player->fireAxis()).wentDown() || !IsMouseInsideRect()) return;
    if (!player->SendMessage("RequestFire", Ref<Transform>(tracker->transform()), Reach::Children))
        Log::Error("{} has no receiver for RequestFire", player->label());
}

bool TargetingHUDReticle::IsMouseInsideRect() const {
    // The pointer is brought into the reticle's local space, because `rect` is compared there.
    const Vector3 pointer(Service<Input>().pointerPosition(), 0);
    return rectTransform->rect().Contains(Vector2(transform().InverseTransformPoint(pointer)));
}

void TargetingHUDTracker::Created() { mainCamera = Camera::Main(); }

void TargetingHUDTracker::Enabled() {
    targetingHUD = FindComponent<TargetingHUD>();
    if (!targetingHUD) return Log::Error("Could not locate TargetingHUD");
    // Enabling the tracker again keeps the reticle it already has.
    if (!reticleInstance) CreateReticle();
}

void TargetingHUDTracker::CreateReticle() {
    const Ref<GameObject> original = targetingHUD->targetReticlePrefab;
    reticleInstance = Instantiate(original, {.parent = original->transform().parent()});
    reticleInstance->name = Format("{0} ({1})", original->name, reticleInstance->instanceId());
    reticleInstance->GetComponent<Image>()->color = coldColor;
    targetingHUDReticle = reticleInstance->GetComponent<TargetingHUDReticle>();
    // The link is made before the copy is activated, so that it has its target from its first
    // update on.
    targetingHUDReticle->SetTargetTracker(this);
    reticleInstance->SetActive(true);
    outlines = reticleInstance->GetComponents<Outline>();
}

void TargetingHUDTracker::LateUpdate() {
    if (!targetingHUD || !targetingHUDReticle) return;
    const Vector2 onScreen(mainCamera->WorldToScreenPoint(transform().position()));
    reticleInstance->transform().SetPosition(Vector3(onScreen, 0));

    const bool seesPlayer =
        ExtensionMethods::HasLineOfSight(transform(), targetingHUD->player, targetingHUD->layerMask, fireDistance());
    // The transition follows the line of sight both ways, whereas the colour set by `TurnHot` is
    // not set back here.
    targetingHUDReticle->reticleTransition->SetEnabled(seesPlayer);
    if (seesPlayer) TurnHot();
}

void TargetingHUDTracker::TurnHot() {
    reticleInstance->GetComponent<Image>()->color = hotColor;
    // The first outline doubles as a flag: once it is off, the switch has been made. Of three
    // outlines, the first goes off and the other two go on, and later calls return here.
    if (outlines.empty() || !outlines.front()->enabled()) return;
    for (const Ref<Outline>& outline : outlines) outline->SetEnabled(outline != outlines.front());
}

}  // namespace reef
