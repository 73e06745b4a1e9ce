#pragma once

#include "engine/scene/describe.h"
#include "engine/scene/event.h"

namespace reef {

class HitInfo;
class Line;
class Reel;
struct SlotMode;

/// A change of a machine's balance: negative for a charge.
struct BalanceInfo {
    int amount = 0;
    /// Null unless it is the pay of a line or a scatter.
    const HitInfo* hitInfo = nullptr;
};

/// The reel that starts or stops.
struct ReelInfo {
    Ref<Reel> reel;

    bool isFirstReel() const;
    bool isLastReel() const;
};

/// A change of mode; the new one is the machine's `currentMode()`.
struct SlotModeInfo {
    const SlotMode* lastMode = nullptr;
};

/// The pay line that was switched.
struct LineInfo {
    Ref<Line> line;

    bool isLineEnabled() const;
};

/// What a machine tells its screen and its host.
struct SlotCallbacks {
    Event<> onActivated;
    Event<> onDeactivated;
    Event<> onRoundStart;
    Event<const ReelInfo&> onReelStart;
    Event<> onNewSymbolAppear;
    /// As a reel begins to slow down.
    Event<const ReelInfo&> onReelStop;
    /// When the last reel is at rest, before anything is paid.
    Event<> onRoundInterval;
    /// As the effect of a paid hit starts.
    Event<HitInfo&> onProcessHit;
    Event<> onRoundComplete;
    Event<> onSlotStateChange;
    Event<const SlotModeInfo&> onSlotModeChange;
    Event<const BalanceInfo&> onAddBalance;
    Event<const LineInfo&> onLineSwitch;

    DESCRIBE(SlotCallbacks, FIELDS(onActivated, onDeactivated, onRoundStart, onReelStart, onNewSymbolAppear, onReelStop,
                                   onRoundInterval, onProcessHit, onRoundComplete, onSlotStateChange, onSlotModeChange,
                                   onAddBalance, onLineSwitch))
};

}  // namespace reef
