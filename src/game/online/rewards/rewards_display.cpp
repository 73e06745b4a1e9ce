/*
 * Writes the player manager's reward points into a text field. Enabling starts a routine that
 * either follows the points or counts up as a test, and disabling stops it through the task kept
 * in refreshing.
 */
#include "game/online/rewards/rewards_display.h"

#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/core/player_data/player_manager.h"
#include "game/online/rewards/reward_system_listener.h"
#include "game/online/rewards/rewards_buttons.h"

namespace reef {

REGISTER(RewardsDisplay)

void RewardsDisplay::Enabled() {
    playerManager = FindComponent<PlayerManager>();
    scoreValue->gameObject().SetActive(true);
    refreshing = StartRoutine(testScoreEvent ? CountForTest() : FollowPoints());
}

void RewardsDisplay::UpdateRewardScore(int value) {
    if (value >= 0) scoreValue->text = FormatNumber(value, "N0");
}

void RewardsDisplay::OnButtonClick() { OpenRewardsLeaderboard(); }

void RewardsDisplay::ShowPoints() {
    if (playerManager) UpdateRewardScore(playerManager->currentRewardPoints);
}

Routine RewardsDisplay::FollowPoints() {
    while (true) {
        // Looked up on every turn, so a client that is created after this display is still found.
        const Ref<RewardSystemListener> client = RewardSystemListener::instance;
        if (client && client->trackplayerrewards == 1) ShowPoints();
        co_await Seconds(0.25f);
    }
}

Routine RewardsDisplay::CountForTest() {
    // Shows 0, 10, 20 and so on, one a second, until the flag is cleared.
    for (int value = 0; testScoreEvent; value += 10) {
        UpdateRewardScore(value);
        co_await Seconds(1);
    }
}

}  // namespace reef
