/*
 * Turns hits into floating numbers at a limited rate. Each harmful hit joins a running total. If
 * `canSpawn` is set, the total is shown and reset and the flag is cleared for a while.
 */
#include "game/actors/damage/fly_text_reaction.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "game/ui/messages/fly_text.h"

namespace reef {

REGISTER(IFlyText)

void IFlyText::OnAttackReceived(const DamageInfo& damageInfo) {
    if (damageInfo.type == DamageInfo::DamageType::None) return;
    // Hits of 3 and 4 that come too soon are kept, and a later hit of 5 then shows "-12".
    totalDamage += std::abs(damageInfo.damage);
    if (!canSpawn) return;

    canSpawn = false;
    // At 8 a second the wait is 0.125 seconds. At 0 no call is made, which also avoids dividing by
    // zero.
    if (maxPerSecond > 0) CallAfter(1.0f / static_cast<float>(maxPerSecond), [this] { canSpawn = true; });
    Spawn(Format("-{0:N0}", std::exchange(totalDamage, 0.0f)), damageInfo.isCritical);
}

void IFlyText::Spawn(const std::string& text, bool isCritical) {
    const Vector3 position = transform().position() + offset + (shiftOffset ? -randomOffset : randomOffset);
    shiftOffset = !shiftOffset;

    const Ref<FlyText> label = Instantiate(flyTextPrefab, {.position = position, .rotation = Quaternion()});
    if (spawnAsChild) label->transform().SetParent(transform());
    if (const Ref<Animator> animator = label->GetComponent<Animator>(); animator && isCritical) {
        animator->SetEnabled(true);
    }
    label->SetColor(color);
    label->SetText(text, isCritical);
}

}  // namespace reef
