/*
 * Drives an animator flag from a field of the player's character, and sets that field on a click.
 * Both paths go through character(), which follows the chain from the player manager anew at each
 * call, so a change of character is noticed without a subscription. The managers are looked up
 * once, on creation.
 */
#include "game/ui/widgets/how_to_play_button_animator.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "game/actors/core/actor_character_data.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/player_data/player_manager.h"
#include "game/online/accounts/user_manager.h"

namespace reef {

REGISTER(HowToPlayButtonAnimator)

void HowToPlayButtonAnimator::Created() {
    animator = GetComponent<Animator>();
    button = GetComponent<Button>();
    playerManager = FindComponent<PlayerManager>();
    userManager = FindComponent<UserManager>();
    if (button) button->onClick.AddListener(this, &HowToPlayButtonAnimator::OnButtonClick);
}

void HowToPlayButtonAnimator::Update() {
    // Written every frame, so the wobble also stops when there is no character.
    if (animator) animator->SetBool("Wobble", character() && !character()->hasSeenHowToPlay);
}

void HowToPlayButtonAnimator::OnButtonClick() {
    if (!character()) return;
    // Set before the event, so that its listeners find the new value.
    character()->hasSeenHowToPlay = true;
    if (userManager) userManager->eventSavePlayerInfo.Invoke();
}

ActorCharacterData* HowToPlayButtonAnimator::character() const {
    if (!playerManager || !playerManager->actor || !playerManager->actor->character) return nullptr;
    return &*playerManager->actor->character;
}

}  // namespace reef
