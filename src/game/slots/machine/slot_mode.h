#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "game/slots/symbols/symbol_map.h"

namespace reef {

class CustomSlot;
struct GameInfo;

/// The price, the timing and the strips of one way to play. Times are in seconds.
struct SlotMode {
    enum class SpinMode { AutoStop, ManualStopAll, ManualStopOne, ManualStartOne };

    SpinMode spinMode = SpinMode::AutoStop;
    /// The machine presses play by itself.
    bool forcePlay = false;
    int costPerLine = 5;
    float autoStopTime = 1;
    float spinStartDelay = 0.3f;
    float spinStopDelay = 0.6f;
    /// Layout units a second.
    float reelMaxSpeed = 2000;
    float reelAccelerateTime = 0.5f;
    Ease reelAccelerateEase = Ease::InSine;
    float reelStopTime = 0.5f;
    /// In cells.
    int reelStopDistance = 1;
    Ease reelStopEase = Ease::OutBack;
    std::vector<SymbolSwapper> symbolSwaps;

    DESCRIBE(SlotMode,
             FIELDS(spinMode, forcePlay, costPerLine, autoStopTime, spinStartDelay, spinStopDelay, reelMaxSpeed,
                    reelAccelerateTime, reelAccelerateEase, reelStopTime, reelStopDistance, reelStopEase, symbolSwaps),
             AT_LEAST(autoStopTime, 0), AT_LEAST(spinStartDelay, 0), AT_LEAST(spinStopDelay, 0),
             AT_LEAST(reelMaxSpeed, 0), AT_LEAST(reelAccelerateTime, 0), AT_LEAST(reelStopTime, 0),
             AT_LEAST(reelStopDistance, 0))
};

/// A machine's three modes, and which of them is being played.
struct SlotModeManager {
    enum class Kind { Default, FreeSpin, Bonus };

    Ref<CustomSlot> slot;
    Kind currentKind = Kind::Default;
    SlotMode defaultMode;
    SlotMode freeSpinMode;
    SlotMode bonusMode;
    /// The strips before any swap.
    SymbolMap cleanMap;

    /// Bonus rounds come before free spins, and both before normal play.
    static Kind KindDue(const GameInfo& counters);

    const SlotMode& operator[](Kind kind) const;
    const SlotMode& current() const { return (*this)[currentKind]; }
    bool isFreeSpin() const { return currentKind == Kind::FreeSpin; }
    bool isBonus() const { return currentKind == Kind::Bonus; }

    void Initialize();
    void SwitchMode(Kind kind);

    DESCRIBE(SlotModeManager, FIELDS(slot, defaultMode, freeSpinMode, bonusMode), STATE(currentKind))
};

}  // namespace reef
