#pragma once

#include "engine/scene/component.h"

namespace reef {

class Image;

/// Marks the player of a shooter, and names the input that belongs to them.
class Player : public Component {
public:
    std::string fireAxis() const { return "Button1"; }
    std::string horizontalAxis() const { return "Horizontal"; }
    std::string verticalAxis() const { return "Vertical"; }
    bool useMouseAxisX() const { return true; }
    std::string mouseAxisX() const { return "Mouse X"; }
    bool useMouseAxisY() const { return true; }
    std::string mouseAxisY() const { return "Mouse Y"; }

    DESCRIBE(Player,
             PROPERTIES(fireAxis, horizontalAxis, verticalAxis, useMouseAxisX, mouseAxisX, useMouseAxisY, mouseAxisY))
};

/// The health of a player who is only a camera. All instances share one amount.
class PlayerHealth : public Component {
public:
    Ref<Image> healthBar;
    float maxHealth = 100;
    Ref<GameObject> deathCanvas;
    /// Whatever lets the player fly the camera. Death switches it off.
    Ref<Component> cameraControl;

    float health() const { return Service<Shared>().health; }
    void TakeDamage(float damage);

    DESCRIBE(PlayerHealth, FIELDS(healthBar, maxHealth, deathCanvas, cameraControl), AT_LEAST(maxHealth, 0),
             PROPERTIES(health), OPERATIONS(TakeDamage))

private:
    struct Shared {
        float health = 0;
    };

    void Started() override { Service<Shared>().health = maxHealth; }
    void Update() override;
};

}  // namespace reef
