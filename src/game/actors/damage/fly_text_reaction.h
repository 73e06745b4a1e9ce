#pragma once

#include "game/actors/damage/damage_reactions.h"

namespace reef {

class FlyText;

/// Shows the damage that its actor takes as rising numbers. Hits that come too fast add up into the next.
class IFlyText : public Component, public I_Damagable {
public:
    Ref<FlyText> flyTextPrefab;
    int maxPerSecond = 8;
    Color color = Color::red;
    Vector3 offset;
    /// Added and taken away by turns.
    Vector3 randomOffset;
    bool spawnAsChild = false;
    bool shiftOffset = false;
    bool canSpawn = true;
    float totalDamage = 0;

    void OnAttackReceived(const DamageInfo& damageInfo) override;

    DESCRIBE(IFlyText, FIELDS(flyTextPrefab, maxPerSecond, color, offset, randomOffset, spawnAsChild, shiftOffset),
             AT_LEAST(maxPerSecond, 0), STATE(canSpawn, totalDamage))

private:
    void Spawn(const std::string& text, bool isCritical);
};

}  // namespace reef
