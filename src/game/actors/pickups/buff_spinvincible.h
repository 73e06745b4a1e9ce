#pragma once

#include "game/actors/pickups/buff_widgets.h"

namespace reef {

class BaseSlotGameUI;
class TarvoActor;
struct SlotModeInfo;

/// Makes the actor beside it invincible while the machine plays free spins.
class Buff_Spinvincible : public IBuff {
public:
    /// Found by itself, and again when it is replaced.
    Ref<BaseSlotGameUI> slot;
    Ref<TarvoActor> actor;

    bool AreConditionsMet() const override;
    Routine ProcessBuffEfect() override;
    void OnSlotModeChanged(const SlotModeInfo& info);

    DESCRIBE(Buff_Spinvincible, FIELDS(slot))

private:
    void Created() override;
    void Update() override;

    bool hasMachine() const;
    bool playsFreeSpins() const;
    void ShowSpins(int left, int maxSpins) const;
    void End();

    Task showing;
};

}  // namespace reef
