#pragma once

#include "engine/scene/describe.h"

namespace reef {

class TarvoActor;
class TarvoDamageHandler;

/// One hit: `DamageInfo{.type = ..., .damage = ..., .targetHandler = ...}`.
struct DamageInfo {
    /// A hit of type `None` does no harm, and one of type `KillZone` kills whatever the resistance.
    enum class DamageType { None, KillZone, Crushing, Piercing, Slashing, Bleed, Fire, Ice, Acid, Falling };

    DamageType type = DamageType::None;
    float damage = 0;
    Ref<TarvoActor> sourceActor;
    Ref<TarvoDamageHandler> targetHandler;
    bool isCritical = false;

    static void SetDamageInfo(const DamageInfo& source, DamageInfo& target) { target = source; }

    DESCRIBE(DamageInfo, FIELDS(type, damage, sourceActor, targetHandler, isCritical))
};

/// The outcome of an attack, with no regard to who made it.
struct AttackInfo {
    int damage = 0;
    bool critical = false;
};

}  // namespace reef
