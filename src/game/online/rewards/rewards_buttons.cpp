/*
 * Connects two buttons to the screens of the rewards programme. The screen manager is looked up at
 * each click, not when the button is created, so it may appear later, and without one a click does
 * nothing.
 */
#include "game/online/rewards/rewards_buttons.h"

#include "engine/widgets/button.h"
#include "game/core/screens/ui_manager.h"

namespace reef {

REGISTER(RewardsButton, RewardsOnboardingButton)

void OpenRewardsLeaderboard() {
    if (const auto screens = FindComponent<UIManager>()) screens->SpawnRewardsLeaderboard();
}

void OpenRewardsOnboarding() {
    if (const auto screens = FindComponent<UIManager>()) screens->SpawnRewardsScreen();
}

void RewardsButton::Created() { button->onClick.AddListener(this, OpenRewardsLeaderboard); }

void RewardsOnboardingButton::Created() { button->onClick.AddListener(this, OpenRewardsOnboarding); }

}  // namespace reef
