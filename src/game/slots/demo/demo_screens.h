#pragma once

#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {

/// Forces the same result in every round.
class ReelManipulationDemo : public BaseSlotGameUI {
public:
    void OnRoundStart() override;

    DESCRIBE(ReelManipulationDemo)
};

/// Makes a scatter of the symbol "A", and animates the symbols that win.
class SpriteAnimationDemo : public BaseSlotGameUI {
public:
    void OnActivated() override;
    void OnProcessHit(HitInfo& info) override;

    DESCRIBE(SpriteAnimationDemo)
};

}  // namespace reef
