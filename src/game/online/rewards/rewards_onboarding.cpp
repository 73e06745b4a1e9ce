/*
 * Offers the programme's invitation on request, and by itself `displayDelay` after the start
 * unless the local user's custom data already has the opt-in key, whichever answer is stored
 * there.
 */
#include "game/online/rewards/rewards_onboarding.h"

#include "game/core/player_data/player_info.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/rewards/rewards_buttons.h"

namespace reef {

REGISTER(RewardsOnboarding, RewardsFirstChecker)

void RewardsOnboarding::ShowOnboarding() { OpenRewardsOnboarding(); }

void RewardsFirstChecker::ShowOnboarding() { OpenRewardsOnboarding(); }

void RewardsFirstChecker::Started() {
    if (ValtorManager::localUser()->customData.Has(PlayerInfo::kRewardsOptInKey)) return;
    CallAfter(displayDelay, &RewardsFirstChecker::ShowOnboarding);
}

}  // namespace reef
