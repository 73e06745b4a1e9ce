/*
 * Answers a press with the click sound and then `onClick`.
 */
#include "engine/widgets/button.h"

namespace reef {

REGISTER(Button)

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    PlayClickSound();
    onClick.Invoke();
}

}  // namespace reef
