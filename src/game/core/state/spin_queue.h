#pragma once

#include "engine/scene/component.h"

namespace reef {

class BaseSlotGameUI;
class CustomSlot;
class PlayerManager;

/// Collects requests for a spin, and plays them one at a time on the scene's slot machine for as long as the
/// player can pay. The game manager has such a queue, and so has the spin bridge.
class SpinQueue : public Component {
public:
    int maxSpinsInQueue;
    Ref<BaseSlotGameUI> slotsGame;
    Ref<PlayerManager> playerManager;
    /// How many requests are waiting.
    int slotReelSpinQueue = 0;
    /// The place in the cycle of played requests: -1, then 0 to 4.
    int activeSlotReel = -1;

    /// Asks for one spin. A request that cannot be met is dropped in silence.
    void TriggerCasinoGame();
    /// Presses play now.
    void TriggerSlotReel();
    /// Starts the queue, or starts it afresh.
    void ProcessSlotsQueue();
    /// Asks, in short steps, for the spins that finish the current cycle.
    void CompleteCasinoGame();

    DESCRIBE(SpinQueue, FIELDS(maxSpinsInQueue), AT_LEAST(maxSpinsInQueue, 0),
             STATE(slotsGame, playerManager, slotReelSpinQueue, activeSlotReel),
             OPERATIONS(TriggerCasinoGame, TriggerSlotReel, ProcessSlotsQueue, CompleteCasinoGame))

protected:
    explicit SpinQueue(int capacity) : maxSpinsInQueue(capacity) {}

    virtual bool TakesRequests() const { return true; }
    /// Asked before each tick; false ends the queue.
    virtual bool GoesOn() { return true; }

    Ref<CustomSlot> slot() const;
    /// Has the machine's charges and wins reach the credits: once, however many ask and however often.
    void FollowBalance() const;

private:
    bool CanPay() const;
    Routine PlayQueue();
    Routine CompleteCycle(float delay);

    Task playing;
};

}  // namespace reef
