#include "game/ui/hud/health_displays.h"

#include "engine/widgets/image.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(HealthDisplay, HealthMeterFade, HealthMeterFill, HealthSpatter)

void HealthDisplay::Created() {
    image = GetComponent<Image>();
    playerManager = FindComponent<PlayerManager>();
    ReadHealth();
}

std::optional<float> HealthDisplay::ReadHealth() {
    // Taken anew each time: the actor has no record until it starts, and loading a saved one replaces it.
    if (playerManager && playerManager->actor) pc = playerManager->actor->character;
    if (!pc || !image) return std::nullopt;
    return Ratio(pc->health, pc->maxHealth);
}

void HealthMeterFade::Created() {
    HealthDisplay::Created();
    Update();
}

void HealthMeterFade::Update() {
    if (const std::optional<float> health = ReadHealth()) image->color = fadeGradient.Evaluate(*health);
}

void HealthMeterFill::Update() {
    const std::optional<float> health = ReadHealth();
    if (!health) return;
    targetFillValue = *health;
    const float fill = Lerp(image->fillAmount, targetFillValue, animationSpeed * Clock::deltaTime());
    // Easing alone stalls a hair short, where a full bar would read 99%.
    image->SetFillAmount(std::abs(fill - targetFillValue) < 1e-4f ? targetFillValue : fill);
    if (valueText) valueText->text = std::to_string(ToInt(image->fillAmount * 100)) + '%';
}

void HealthSpatter::Update() {
    if (SpatterImage && HealthValue) SpatterImage->color.a = 1 - HealthValue->fillAmount;
}

}  // namespace reef
