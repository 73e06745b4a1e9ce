/*
 * Picks one figure from the player's info each frame, moves the shown value toward it at a limited
 * speed and writes it to the label chosen by the base class. In world space it also turns the
 * meter and asks for the fade, which the base starts only once.
 */
#include "game/ui/hud/player_info_meter.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"

namespace reef {
namespace {

int Figure(const PlayerInfo& info, PlayerInfoMeter::PlayerInfoStats stat) {
    using enum PlayerInfoMeter::PlayerInfoStats;
    switch (stat) {
        case ActionEarnings: return info.actionEarnings;
        case Credits: return info.credits;
        case CurrentRound: return info.GetRoundNumber();
        case EnemyKills: return info.enemyKills;
        case PlayerAttacks: return info.playerAttacks;
        case Score: return info.score;
        case SlotEarnings: return info.slotEarnings;
    }
    return 0;
}

}  // namespace

REGISTER(PlayerInfoMeter)

void PlayerInfoMeter::UpdateMeters() {
    if (!playerManager || !playerManager->playerInfo) return;
    const double target = Figure(*playerManager->playerInfo, sourceStat);
    const double step = Clock::deltaTime() * valueAnimationSpeed;
    // At speed 2500 and a frame of 0.02 s the step is 50: from 100, a target of 1000 gives 150 and
    // a target of 120 gives 120. A negative speed must not reach the clamp, whose lower bound
    // would then exceed the upper.
    currentValue = valueAnimationSpeed < 0 ? target : std::clamp(target, currentValue - step, currentValue + step);

    const Ref<Text> label = textField();
    // As written starts empty, even a first value of 0 gets written.
    if (label && std::exchange(written, currentValue) != currentValue) label->text = FormatNumber(currentValue, "N0");
}

void PlayerInfoMeter::Update() {
    FindCamera();
    if (useWorldSpace) {
        TurnFromCamera();
        FadeOutOnce();
    }
    UpdateMeters();
}

}  // namespace reef
