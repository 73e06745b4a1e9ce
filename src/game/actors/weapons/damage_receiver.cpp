/*
 * Keeps a health value that changes through `AdjustHealth`, and mirrors it each frame in a bar
 * made from a prefab at the start.
 */
#include "game/actors/weapons/damage_receiver.h"

#include "engine/widgets/image.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/state/game_manager.h"
#include "game/ui/widgets/image_accessor.h"

namespace reef {

REGISTER(HealthInfo, DamageReceiver)

void DamageReceiver::Created() {
    playerHandler = GetComponent<PlayerManager>();
    // The health set before creation becomes the cap for healing.
    maxHealth = health;
}

void DamageReceiver::Started() {
    gameManager = FindComponent<GameManager>();
    InitializeHealthbar();
}

void DamageReceiver::InitializeHealthbar() {
    // A repeated call must not create a second bar over the first.
    if (!healthBarPrefab || healthBar) return;
    healthBar = Instantiate(healthBarPrefab, {.parent = transform()});
    healthBar->transform().Translate(healthBarOffset);
    healthMeterImage = healthBar->GetComponentInChildren<ImageAccessor>(Inactive::Include)->image;
    healthMeterImage->color = healthBarColor;
}

void DamageReceiver::UpdateHealthBar() {
    if (!healthBar || !healthMeterImage) return;
    healthBar->SetActive(alwaysDisplayHealthbar || health != maxHealth);
    healthMeterImage->SetFillAmount(Ratio(static_cast<float>(health), static_cast<float>(maxHealth)));
}

void DamageReceiver::AdjustHealth(const HealthInfo& info) {
    if (isInvincible || (playerHandler && info.amount < 0)) return;
    // Saturates, so a huge amount cannot wrap round and turn damage into health.
    health = SaturatingAdd(health, info.amount);
    // From 90 of 100, healing by 25 ends at 100; from 10, damage of 25 leaves -15, as there is no
    // floor.
    if (health > 0) health = std::min(health, maxHealth);
}

}  // namespace reef
