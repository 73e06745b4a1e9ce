#pragma once

#include "game/actors/pickups/buff_widgets.h"

namespace reef {

/// The kill streak: every few kills start a frenzy, or refill and raise the one that is running.
class Buff_FeedingFrenzy : public IBuff {
public:
    static inline Ref<Buff_FeedingFrenzy> instance;

    /// Seconds that a full bar lasts.
    float duration = 10;
    int frenzyCount = 5;
    /// What the bonus falls back to when a frenzy is over.
    float bonusBaseValue = 1;
    float currentBonus = 0;
    bool isProcessing = false;
    /// Kills since the last trigger, by anybody.
    int preyCounter = 0;

    /// 1 outside a frenzy.
    static float bonusValue() { return instance && instance->isProcessing ? instance->currentBonus : 1; }

    /// Asked once a frame, so two kills in one frame can step over a multiple.
    bool AreConditionsMet() const override;
    Routine ProcessBuffEfect() override;

    DESCRIBE(Buff_FeedingFrenzy, FIELDS(duration, frenzyCount, bonusBaseValue), AT_LEAST(duration, 0),
             AT_LEAST(frenzyCount, 0), STATE(currentBonus, isProcessing, preyCounter), AT_LEAST(bonusBaseValue, 0))

private:
    void Created() override;
    void Update() override;

    void DrainBar() const;
};

}  // namespace reef
