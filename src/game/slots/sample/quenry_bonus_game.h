#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace reef {

class CustomSlot;
class HitInfo;
class Quenry;
class SlotEvent;

/// The screen of the bonus round: one round on a second machine, whose hits pay multiples of the main machine's
/// round cost. Data binds the four handlers to that machine's callbacks.
class QuenryBonusGame : public Component {
public:
    Ref<CustomSlot> bonusSlot;
    Ref<Quenry> quenry;

    /// `step` holds the main machine until the round is over.
    void Activate(std::shared_ptr<SlotEvent> step);

    void OnActivated();
    void OnProcessHit(HitInfo& info);
    void OnRoundComplete();
    void OnDeactivated();

    DESCRIBE(QuenryBonusGame, FIELDS(bonusSlot, quenry),
             OPERATIONS(OnActivated, OnProcessHit, OnRoundComplete, OnDeactivated))

private:
    void Created() override;

    void OnNewSymbolAppear();

    std::shared_ptr<SlotEvent> slotEvent;
};

}  // namespace reef
