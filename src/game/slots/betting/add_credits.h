#pragma once

#include "game/core/player_data/player_manager.h"

namespace reef {

class Text;

/// A button that adds a fixed amount of credits, with a hint while the player has none.
class AddCredits : public Component {
public:
    PlayerManager::CurrencyDenomination denomination = PlayerManager::CurrencyDenomination::Ten;
    /// The one is shown without credits, the other with.
    Ref<GameObject> addMoneyText;
    Ref<GameObject> selectGameText;

    void InsertCredits();

    DESCRIBE(AddCredits, FIELDS(denomination, addMoneyText, selectGameText), OPERATIONS(InsertCredits))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    Ref<Text> buttonText;
    Ref<PlayerManager> playerManager;
};

}  // namespace reef
