/*
 * Adds a fixed amount to the player's credits on request, and in each frame refreshes the button's
 * label and shows one of two hints by the current balance.
 */
#include "game/slots/betting/add_credits.h"

#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_info.h"

namespace reef {

REGISTER(AddCredits)

void AddCredits::Created() { playerManager = FindComponent<PlayerManager>(); }

void AddCredits::Started() { buttonText = GetComponentInChildren<Text>(); }

void AddCredits::Update() {
    // Without a player manager, the player counts as having no credits.
    const bool hasCredits = playerManager && playerManager->currentCredits() > 0;
    SetShown(addMoneyText, !hasCredits);
    SetShown(selectGameText, hasCredits);
    // The enum's number is the amount itself. `InsertCredits` casts it the same way, so the label
    // shows what is added.
    buttonText->text = Format(Localized("bet_addCredits"), static_cast<int>(denomination));
}

void AddCredits::InsertCredits() { playerManager->playerInfo->AddCredits(static_cast<int>(denomination)); }

}  // namespace reef
