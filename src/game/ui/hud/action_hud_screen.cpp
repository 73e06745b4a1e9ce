/*
 * Shows and hides parts of the round's screen in answer to game and actor events. The listeners
 * are added at the start, and the player manager they consult is looked up at creation. The notice
 * of death goes up on the player's death and comes down on respawn, while the help text is decided
 * anew at each load of the player's character data.
 */
#include "game/ui/hud/action_hud_screen.h"

#include "engine/widgets/image.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/inventory/player_inventory.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/account_screens.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/ui/transitions/canvas_group_transition.h"

namespace reef {

REGISTER(ActionHUDScreen, ActionPlay_UseLookSpring)

void ActionHUDScreen::ShowAimingReticle(bool show) {
    if (aimingReticle) aimingReticle->SetEnabled(show);
}

void ActionHUDScreen::OnCharacterDataLoaded(Ref<TarvoActor> actor) {
    // Another actor's data says nothing about the player, so it leaves the help as it is.
    if (!actor->isPlayerCharacter || !newPlayerHelpText) return;
    const Ref<PlayerInventory> inventory = playerManager ? playerManager->inventory : nullptr;
    // One reason is enough, and a missing inventory counts as an empty one. A player who is no
    // guest and owns one item has the help hidden here.
    newPlayerHelpText->SetActive(PlayerIsGuest() || !inventory || inventory->playerInventoryItems.empty());
}

void ActionHUDScreen::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) {
    if (victim->isPlayerCharacter && diedText) diedText->SetActive(true);
}

void ActionHUDScreen::OnPlayerRespawn(int /*instanceID*/) { SetShown(diedText, false); }

void ActionHUDScreen::OnGameOver() { SetPartEnabled<CanvasGroupTransition>(*this, true); }

void ActionHUDScreen::Created() {
    playerManager = FindComponent<PlayerManager>();
    if (playerManager) userManager = playerManager->GetComponent<AccountScreens>();
}

void ActionHUDScreen::Started() {
    GameEvents::eventShowAimingReticle.AddListener(this, &ActionHUDScreen::ShowAimingReticle);
    ActorEvents::eventLoadCharacterData.AddListener(this, &ActionHUDScreen::OnCharacterDataLoaded);
    ActorEvents::eventActorKilled.AddListener(this, &ActionHUDScreen::OnActorKilled);
    GameEvents::eventLocalPlayerRespawn.AddListener(this, &ActionHUDScreen::OnPlayerRespawn);
    GameEvents::eventGameOver.AddListener(this, &ActionHUDScreen::OnGameOver);
}

}  // namespace reef
