#pragma once

#include "engine/scene/component.h"

namespace reef {

class GameManager;
class Image;
class PlayerManager;

/// A change of health, and who caused it.
struct HealthInfo {
    /// Empty unless the player has.
    Ref<PlayerManager> owner;
    /// Negative for damage.
    int amount = 0;

    DESCRIBE(HealthInfo, FIELDS(owner, amount))
};

/// The health of something that a `Projectile` can hurt, shown by a bar that floats with it.
class DamageReceiver : public Component {
public:
    bool isInvincible = false;
    /// It has an `ImageAccessor` that leads to the image to fill.
    Ref<GameObject> healthBarPrefab;
    /// Otherwise it is hidden at full health.
    bool alwaysDisplayHealthbar = true;
    Color healthBarColor = Color::green;
    Vector3 healthBarOffset;
    int health = 0;

    /// The health that it was created with.
    int maxHealth = 0;
    Ref<GameManager> gameManager;
    /// On the player's own receiver, which only heals.
    Ref<PlayerManager> playerHandler;
    Ref<Image> healthMeterImage;
    Ref<GameObject> healthBar;

    void AdjustHealth(const HealthInfo& info);
    /// Running out of health has no consequence.
    void Die(const HealthInfo&) {}
    void InitializeHealthbar();
    void UpdateHealthBar();

    DESCRIBE(DamageReceiver,
             FIELDS(isInvincible, healthBarPrefab, alwaysDisplayHealthbar, healthBarColor, healthBarOffset, health),
             STATE(maxHealth, healthBar), OPERATIONS(AdjustHealth, Die, InitializeHealthbar, UpdateHealthBar))

private:
    void Created() override;
    void Started() override;
    void Update() override { UpdateHealthBar(); }
};

}  // namespace reef
