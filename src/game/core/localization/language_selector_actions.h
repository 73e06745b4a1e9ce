#pragma once

#include "engine/scene/component.h"

namespace reef {

class AccountScreens;
class GameManager;
class PlayerManager;

/// Writes anew, in a newly chosen language, the texts that code had put on the screen. Each operation takes effect
/// a frame later, when the language has changed whichever listener of the selector came first.
class LanguageSelectorActions : public Component {
public:
    Ref<PlayerManager> playerManager;
    Ref<AccountScreens> userManager;
    Ref<GameManager> gameManager;

    void LocalizeHintText() { StartRoutine(RefreshHints()); }
    void LocalizeSlotsText() { StartRoutine(RefreshSlots()); }
    /// Neither the inventory nor the shop has a text written by code.
    void LocalizeInventoryItemNameText() {}
    void LocalizeIAP() {}

    DESCRIBE(LanguageSelectorActions, STATE(playerManager, gameManager),
             OPERATIONS(LocalizeHintText, LocalizeSlotsText, LocalizeInventoryItemNameText, LocalizeIAP))

private:
    void Created() override;

    Routine RefreshHints();
    Routine RefreshSlots();
};

}  // namespace reef
