/*
 * Picks one of three lists by the player's standing, again in every frame, and switches the
 * objects of all three on or off to match.
 */
#include "game/online/rewards/rewards_audience.h"

#include <algorithm>

#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(RewardsAudience)

void RewardsAudience::Update() {
    const auto* shown = audience();
    for (const auto* list : {&forMembers, &forInvited, &forGuests}) {
        // Testing against the picked list, not the one being walked, gives an object in several
        // lists the same answer each time.
        for (const Ref<GameObject>& part : *list) part->SetActive(shown && std::ranges::count(*shown, part) > 0);
    }
}

const std::vector<Ref<GameObject>>* RewardsAudience::audience() {
    if (!playerManager) playerManager = FindComponent<PlayerManager>();
    if (!playerManager || !playerManager->playerInfo->rewardsVisible) return nullptr;
    if (PlayerIsGuest()) return &forGuests;
    return playerManager->rewardsOptInStatus == 1 ? &forMembers : &forInvited;
}

}  // namespace reef
