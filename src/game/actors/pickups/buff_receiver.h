#pragma once

#include "engine/scene/component.h"

namespace reef {

class BuffData;

/// Gives the actor beside it what a pickup holds, once: health, energy or credits. Other kinds do nothing.
class BuffReceiver : public Component {
public:
    /// Appears on the actor with each.
    Ref<GameObject> effect;

    void ApplyBuff(AssetRef<BuffData> buff);

    DESCRIBE(BuffReceiver, FIELDS(effect), OPERATIONS(ApplyBuff))
};

}  // namespace reef
