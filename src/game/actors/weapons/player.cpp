/*
 * Damage goes straight to the shared health, and each instance's update checks it for death.
 */
#include "game/actors/weapons/player.h"

#include "engine/widgets/image.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(Player, PlayerHealth)

void PlayerHealth::TakeDamage(float damage) {
    Service<Shared>().health -= damage;
    if (healthBar) healthBar->SetFillAmount(Ratio(health(), maxHealth));
}

void PlayerHealth::Update() {
    // Death comes below 1, not at 0: a health of 0.5 is already dead.
    if (health() >= 1) return;
    if (cameraControl) cameraControl->SetEnabled(false);
    SetShown(deathCanvas, true);
}

}  // namespace reef
