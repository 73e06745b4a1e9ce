/*
 * Looks the start button up by its object's name at each call, replacing the reference held
 * before.
 */
#include "game/ui/buttons/cancel_play_button.h"

#include "engine/widgets/button.h"

namespace reef {

REGISTER(CancelPlayButton)

void CancelPlayButton::EnableStartGameButton() {
    startButtonObject = FindObjectNamed("StartGame Button");
    if (startButtonObject) startButtonObject->GetComponent<Button>()->interactable = true;
}

}  // namespace reef
