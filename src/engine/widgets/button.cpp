#include "engine/widgets/button.h"

namespace reef {

REGISTER(Button)

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace reef
