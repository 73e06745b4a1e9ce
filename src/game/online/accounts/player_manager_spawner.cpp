#include "game/online/accounts/player_manager_spawner.h"

#include "game/online/accounts/user_manager.h"

namespace reef {

REGISTER(PlayerManagerSpawner)

void PlayerManagerSpawner::Created() {
    if (const auto inherited = FindComponent<UserManager>()) {
        if (signsInAsGuest) return;
        // A manager starts the game only once, so the sign-in scene needs a new one however it was reached.
        inherited->SocialPanels::UserLogout();
        DestroyNow(inherited->gameObject());
    }

    const Ref<GameObject> playerManager = Instantiate(playerManagerPrefab);
    playerManager->name = playerManagerPrefab->name;
    if (!signsInAsGuest) return;
    UserManager& userManager = *playerManager->GetComponent<UserManager>();
    userManager.developerMode = true;
    userManager.HideUserScreens();
    userManager.LogInGuestPlayer();
}

}  // namespace reef
