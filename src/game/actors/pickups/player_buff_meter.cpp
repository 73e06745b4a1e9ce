/*
 * Shows a buff's remaining time as a fill level, and finds a shown buff by its type. A starting
 * meter looks among its siblings for one of the same name; if there is one, it refreshes that
 * meter's time and destroys itself.
 */
#include "game/actors/pickups/player_buff_meter.h"

#include "engine/widgets/image.h"
#include "engine/widgets/layout_groups.h"
#include "game/core/player_data/player_manager.h"

namespace reef {
namespace {

constexpr float kSnapDistance = 0.1f;

}  // namespace

REGISTER(PlayerBuffMeter, BuffDisplay)

void PlayerBuffMeter::Created() { playerManager = FindComponent<PlayerManager>(); }

void PlayerBuffMeter::ApplyBuff() {
    parent = transform().parent();
    if (!parent || !buffData || buffData->buffType == BuffData::BuffTypes::CURRENCY) return;
    for (const Transform* sibling : parent->children()) {
        const Ref<PlayerBuffMeter> other = sibling->GetComponent<PlayerBuffMeter>();
        if (!other || other == this || other->hasGivenWay || sibling->gameObject().name != gameObject().name) continue;
        other->ResetTimeRemaining();
        hasGivenWay = true;
        return Destroy(gameObject());
    }
}

void PlayerBuffMeter::Update() {
    if (!buffData) return;
    const float target = Ratio(timeRemaining, static_cast<float>(buffData->duration));
    // At 60 frames a second and a `lerpSpeed` of 8, each frame closes 8 / 60, or about 13%, of the
    // gap.
    const float fill = Lerp(timeIndicator->fillAmount, target, Clock::deltaTime() * static_cast<float>(lerpSpeed));
    // Closing a share of the gap never quite arrives, so a near fill jumps: 0.58 on its way to 0.5
    // becomes 0.5.
    timeIndicator->SetFillAmount(std::abs(fill - target) <= kSnapDistance ? target : fill);
}

AssetRef<BuffData> BuffDisplay::HasBuff(BuffData::BuffTypes buffType) const {
    const Transform& meters = buffGrid ? buffGrid->transform() : transform();
    for (const Ref<PlayerBuffMeter> meter : meters.GetComponentsInChildren<PlayerBuffMeter>()) {
        if (meter->buffData && meter->buffData->buffType == buffType) return meter->buffData;
    }
    return nullptr;
}

}  // namespace reef
