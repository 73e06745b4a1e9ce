#pragma once

#include "engine/scene/describe.h"

namespace reef {

class CustomSlot;

/// Switches and keys for working on a machine.
struct SlotDebug {
    Ref<CustomSlot> slot;
    /// No gaps between the starts and the stops of the reels.
    bool fastSpin = false;
    bool alwaysMaxLines = false;
    /// No intro and no transitions.
    bool skipIntro = false;
    /// While idle: F1 to F5 show a hit, F6 lights the lines, F11 gives free spins and F12 bonuses.
    bool useDebugKeys = false;

    void OnUpdate() const;
    void DebugHitEffect(int chain) const;

    DESCRIBE(SlotDebug, FIELDS(slot, fastSpin, alwaysMaxLines, skipIntro, useDebugKeys))
};

}  // namespace reef
