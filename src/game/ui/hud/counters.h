#pragma once

#include "engine/scene/component.h"

namespace reef {

class GameManager;
class PlayerManager;
class Text;

/// Shows the player's credits, anew at every interval.
class PlayerCurrencyDisplay : public Component {
public:
    /// That of its own object, unless set.
    Ref<Text> currencyField;
    float refreshTime = 0.25f;
    Ref<PlayerManager> playerManager;

    void UpdatePlayerCurrency();

    DESCRIBE(PlayerCurrencyDisplay, FIELDS(currencyField, refreshTime), AT_LEAST(refreshTime, 0), STATE(playerManager),
             OPERATIONS(UpdatePlayerCurrency))

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { CancelAllCalls(); }
};

/// Shows the number of the round on the label of its object.
class RoundWatcher : public Component {
public:
    Ref<Text> roundValue;
    Ref<GameManager> gameManager;

    DESCRIBE(RoundWatcher, STATE(roundValue, gameManager))

private:
    void Created() override;
    void Update() override;
};

/// Marks the label for the time played, and leaves it as it is.
class DisplayTimePlayed : public Component {
public:
    Ref<Text> timePlayedValue;

    DESCRIBE(DisplayTimePlayed, FIELDS(timePlayedValue))

private:
    void Created() override;
};

}  // namespace reef
