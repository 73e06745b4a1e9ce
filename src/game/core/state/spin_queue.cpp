/*
 * Spin requests gather in a counter, and the routine that ProcessSlotsQueue starts takes out one
 * per tick and presses play for it. The request and its place in the cycle are used up even if the
 * press ends in the message about credits.
 */
#include "game/core/state/spin_queue.h"

#include "game/core/localization/localization_manager.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"
#include "game/ui/messages/osm_machine.h"

namespace reef {

REGISTER(SpinQueue)

namespace {

constexpr int kLastOfCycle = 4;
constexpr float kCompletionStep = 0.2f;

}  // namespace

void SpinQueue::TriggerCasinoGame() {
    if (!TakesRequests() || !CanPay()) return;
    // A request made while the reels stop or the result shows is dropped, not kept for later.
    const bool isStopping =
        slot()->state == CustomSlot::State::SpinStopping || slot()->state == CustomSlot::State::Result;
    if (!isStopping && slotReelSpinQueue < maxSpinsInQueue) ++slotReelSpinQueue;
}

void SpinQueue::TriggerSlotReel() {
    if (!slot()) return;
    // During a spin the press goes through whatever the credits are.
    if (CanPay() || slot()->state == CustomSlot::State::Spinning) {
        slot()->Play();
    } else {
        OSMMachine::NewOSM(Localized("Not Enough Credits!"), Color::red);
    }
}

void SpinQueue::ProcessSlotsQueue() {
    // Without this, two routines would drain the same counter. The counter and the cycle keep
    // their values.
    playing.Stop();
    playing = StartRoutine(PlayQueue());
}

void SpinQueue::CompleteCasinoGame() { StartRoutine(CompleteCycle(kCompletionStep)); }

Ref<CustomSlot> SpinQueue::slot() const { return slotsGame ? slotsGame->slot : nullptr; }

void SpinQueue::FollowBalance() const {
    if (slot() && playerManager && playerManager->playerInfo) playerManager->playerInfo->FollowBalance(*slot());
}

bool SpinQueue::CanPay() const {
    return slot() && playerManager && playerManager->currentCredits() >= slot()->gameInfo.roundCost();
}

Routine SpinQueue::PlayQueue() {
    while (GoesOn()) {
        if (playerManager) co_await Seconds(playerManager->slotReelQueueTick);
        if (slotReelSpinQueue > 0) {
            TriggerSlotReel();
            --slotReelSpinQueue;
            // Six presses make a full cycle: from -1 through 0, 1, 2, 3 and 4, then back to -1.
            activeSlotReel = activeSlotReel == kLastOfCycle ? -1 : activeSlotReel + 1;
        }
        co_await NextFrame();
    }
}

Routine SpinQueue::CompleteCycle(float delay) {
    if (!slotsGame || activeSlotReel < 0) co_return;
    // The place is read once, at the start. From 2 the loop asks three times, for 2, 3 and 4, and
    // three presses lead through 3 and 4 back to -1.
    for (int place = activeSlotReel; place <= kLastOfCycle; ++place) {
        co_await Seconds(delay);
        TriggerCasinoGame();
    }
}

}  // namespace reef
