#pragma once

#include "engine/scene/component.h"

namespace reef {

class Button;
class Dropdown;
class PlayerManager;
class ToggleGroup;

/// Opens with the player's stored bet and pay lines, or the nearest choice that it has.
class BettingDialog : public Component {
public:
    Ref<ToggleGroup> betsToggleGroup;
    Ref<Dropdown> paylinesDropdown;

    /// For a fade to call; the dialog is ready before it.
    void OnFadeInComplete() {}

    DESCRIBE(BettingDialog, FIELDS(betsToggleGroup, paylinesDropdown), OPERATIONS(OnFadeInComplete))

private:
    void Created() override;
    void Enabled() override;

    void SelectBet(int index);

    Ref<PlayerManager> playerManager;
};

/// Keeps the button of its object usable only while a bet is chosen.
class BetWatcher : public Component {
public:
    Ref<ToggleGroup> betsToggleGroup;

    /// Hands the choice to the player manager, which keeps it for the machine.
    virtual void SetCasinoBet(Ref<ToggleGroup> group);

    DESCRIBE(BetWatcher, FIELDS(betsToggleGroup), OPERATIONS(SetCasinoBet))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    Ref<Button> button;
    Ref<PlayerManager> playerManager;
};

/// Confirms the bet when the button of its object is clicked. Data binds the change of scene to that button.
class BettingPlayButton : public Component {
public:
    Ref<ToggleGroup> betToggleGroup;
    Ref<GameObject> selectGameText;
    Ref<GameObject> slotsBettingWrapper;
    int loadSceneIndex = 2;

    void OnButtonDown();

    DESCRIBE(BettingPlayButton, FIELDS(betToggleGroup, selectGameText, slotsBettingWrapper, loadSceneIndex),
             AT_LEAST(loadSceneIndex, 0), OPERATIONS(OnButtonDown))

private:
    void Started() override;
};

}  // namespace reef
