#pragma once

#include "game/core/state/spin_queue.h"

namespace reef {

/// The bridge from the hunt to the scene's machine: plays the spins that kills ask for at the bet chosen in the
/// main menu, and has what they cost and win reach the player's credits.
class SlotPlayProcessor : public SpinQueue {
public:
    SlotPlayProcessor() : SpinQueue(10) {}

    /// Destroys the whole casino that it stands in.
    void CancelCasinoGame() { Destroy(transform().root().gameObject()); }

    DESCRIBE(SlotPlayProcessor, OPERATIONS(CancelCasinoGame))

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    /// The requests stay in the queue.
    void Disabled() override { StopAllRoutines(); }
};

}  // namespace reef
