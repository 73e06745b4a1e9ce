/*
 * Makes the actor invincible while the slot machine plays free spins, and shows how many are left.
 * Update finds a machine and subscribes to its mode changes. A change into free spins sets the
 * flag, creates the widget and starts the routine that refreshes it; a change out of them ends all
 * that.
 */
#include "game/actors/pickups/buff_spinvincible.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"
#include "game/ui/messages/osm_machine.h"

namespace reef {

REGISTER(Buff_Spinvincible)

void Buff_Spinvincible::Created() { actor = GetComponent<TarvoActor>(); }

void Buff_Spinvincible::Update() {
    // Looked up again whenever the machine is gone, so a new one is picked up.
    if (!hasMachine()) slot = FindComponent<BaseSlotGameUI>();
    if (!hasMachine()) return;
    auto& modeChange = slot->slot->callbacks.onSlotModeChange;
    // Runs each frame, so the check keeps the handler from being added twice to one machine.
    if (!modeChange.HasListener(this)) modeChange.AddListener(this, &Buff_Spinvincible::OnSlotModeChanged);
}

bool Buff_Spinvincible::hasMachine() const { return slot && slot->slot; }

bool Buff_Spinvincible::playsFreeSpins() const { return hasMachine() && slot->slot->modes.isFreeSpin(); }

bool Buff_Spinvincible::AreConditionsMet() const { return actor && actor->isInvincible; }

void Buff_Spinvincible::OnSlotModeChanged(const SlotModeInfo&) {
    // Stopped before anything else, so that an earlier run's routine cannot reach End and cancel
    // the invincibility set below.
    showing.Stop();
    if (!playsFreeSpins()) return End();

    actor->isInvincible = true;
    // Has to come before the message, which takes its color from the widget's label.
    InstantiateBuffPrefab();
    showing = StartRoutine(ProcessBuffEfect());
    OSMMachine::NewOSM("Spinvincible!", buffElement->buffLabel->color);
}

Routine Buff_Spinvincible::ProcessBuffEfect() {
    const GameInfo& counters = slot->slot->gameInfo;
    // The machine's count covers earlier rounds too, so the run is measured from here. After 3 of
    // 10 free spins the widget shows 7/10; winning 5 more makes it 12/15.
    const int roundsBefore = counters.roundsCompleted;
    while (playsFreeSpins()) {
        // Free spins won during free spins add to the run, so the total is what was played and what is left.
        const int played = std::max(counters.roundsCompleted - roundsBefore, 0);
        if (buffElement) ShowSpins(counters.freeSpins, SaturatingAdd(counters.freeSpins, played));
        co_await NextFrame();
    }
    // A machine that is destroyed in its free spins announces no change of mode.
    End();
}

void Buff_Spinvincible::End() {
    // Clears the flag whoever set it.
    actor->isInvincible = false;
    RemoveWidget();
}

void Buff_Spinvincible::ShowSpins(int left, int maxSpins) const {
    const std::string leftText = FormatNumber(left, "N0");
    const std::string maxText = FormatNumber(maxSpins, "N0");
    // 7 left of 10 fills the bar to 0.7.
    buffElement->progressSlider->value = Clamp01(Ratio(static_cast<float>(left), static_cast<float>(maxSpins)));
    buffElement->progressLabel->text = Format("{0}/{1}", leftText, maxText);
    buffElement->bonusText->text = ReplaceAll(ReplaceAll(bonusString, "{0}", leftText), "{1}", maxText);
}

}  // namespace reef
