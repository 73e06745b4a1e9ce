#pragma once

#include "engine/scene/component.h"
#include "game/actors/pickups/buff_data.h"

namespace reef {

class GridLayoutGroup;
class Image;
class PlayerManager;

/// Shows how much of a buff's time is left. Whoever adds a meter counts `timeRemaining` down.
class PlayerBuffMeter : public Component {
public:
    Ref<Image> timeIndicator;
    int lerpSpeed = 8;
    Ref<Transform> parent;
    float timeRemaining = -1;
    AssetRef<BuffData> buffData;
    Ref<PlayerManager> playerManager;

    /// Gives way to a meter of the same name beside it, and refreshes that one. Currency meters never do.
    void ApplyBuff();
    void ResetTimeRemaining() { timeRemaining = static_cast<float>(buffData->duration); }

    DESCRIBE(PlayerBuffMeter, FIELDS(timeIndicator, lerpSpeed, buffData), AT_LEAST(lerpSpeed, 0), STATE(timeRemaining),
             OPERATIONS(ApplyBuff, ResetTimeRemaining))

private:
    void Created() override;
    void Started() override { ApplyBuff(); }
    void Update() override;

    /// Two that start in the same frame must not each give way to the other.
    bool hasGivenWay = false;
};

/// The grid that holds the meters.
class BuffDisplay : public Component {
public:
    Ref<GridLayoutGroup> buffGrid;

    /// The buff of the first active meter of that type; empty without one.
    AssetRef<BuffData> HasBuff(BuffData::BuffTypes buffType) const;

    DESCRIBE(BuffDisplay, FIELDS(buffGrid))
};

}  // namespace reef
