#pragma once

#include "engine/scene/component.h"
#include "game/core/state/game_state.h"

namespace reef {

class Button;

/// Changes the game state at a click, or at a point of its own life.
class GameStateSetter : public Component {
public:
    /// That of its own object, when empty.
    Ref<Button> button;
    GameState gameState = GameState::PREGAME;
    bool logDebugInfo = true;
    bool listenForButtonClick = true;
    bool changeOnAwake = false;
    bool changeOnStart = false;
    bool changeOnEnable = false;
    bool changeOnDisable = false;

    void SetGameState();
    void SetGameState(int gameStateIndex);
    void OnButtonClick() { SetGameState(); }

    DESCRIBE(GameStateSetter,
             FIELDS(button, gameState, logDebugInfo, listenForButtonClick, changeOnAwake, changeOnStart, changeOnEnable,
                    changeOnDisable),
             OPERATIONS(OnButtonClick), OVERLOAD(SetGameState), OVERLOAD(SetGameState, int))

private:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace reef
