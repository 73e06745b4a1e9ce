/*
 * Requests a game state through the hub at the moments chosen by its flags, or on a direct call.
 * The flags are independent, so one object can send its state several times, and `GameManager`
 * saves at each request.
 */
#include "game/core/state/game_state_setter.h"

#include "engine/widgets/button.h"
#include "game/core/events/game_events.h"

namespace reef {

REGISTER(GameStateSetter)

void GameStateSetter::SetGameState() {
    if (logDebugInfo) Log::Info("Changing GameState => {}", EnumName(gameState));
    GameEvents::eventChangeGameState.Invoke(gameState);
}

// The index follows the order of the enum from 0, so 2 requests `RUNNING`. The `gameState` field
// is neither used nor changed.
void GameStateSetter::SetGameState(int gameStateIndex) {
    GameEvents::eventChangeGameState.Invoke(static_cast<GameState>(gameStateIndex));
}

void GameStateSetter::Created() {
    if (listenForButtonClick) {
        if (!button) button = GetComponent<Button>();
        // Leaving here also skips `changeOnAwake`, but the start, enable and disable flags still
        // work.
        if (!button) return Log::Error("Cannot locate Button to listen for!\r\nExiting...");
        button->onClick.AddListener(this, &GameStateSetter::OnButtonClick);
    }
    if (changeOnAwake) SetGameState();
}

void GameStateSetter::Started() {
    if (changeOnStart) SetGameState();
}

void GameStateSetter::Enabled() {
    if (changeOnEnable) SetGameState();
}

void GameStateSetter::Disabled() {
    if (changeOnDisable) SetGameState();
}

}  // namespace reef
