#pragma once

#include "game/ui/hud/figure_meter.h"

namespace reef {

/// Counts toward one of the player's running figures. In the world it is a pop-up: it fades out, once.
class PlayerInfoMeter : public FigureMeter {
public:
    enum class PlayerInfoStats {
        ActionEarnings,
        Credits,
        CurrentRound,
        EnemyKills,
        PlayerAttacks,
        Score,
        SlotEarnings
    };

    PlayerInfoStats sourceStat = PlayerInfoStats::ActionEarnings;
    /// Units a second. Below 0, it jumps.
    float valueAnimationSpeed = 2500;
    /// The value shown. A float would miss the last digits of a large balance.
    double currentValue = 0;

    PlayerInfoMeter() : FigureMeter(false) {}

    void UpdateMeters();

    DESCRIBE(PlayerInfoMeter, FIELDS(sourceStat, valueAnimationSpeed, currentValue), OPERATIONS(UpdateMeters))

private:
    void Started() override { FindCamera(); }
    void Update() override;

    std::optional<double> written;
};

}  // namespace reef
