/*
 * Keeps the target image magenta by setting its colour anew each frame, while a phase that wraps
 * at 1 advances at `animationSpeed`.
 */
#include "game/ui/messages/next_target_button.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace reef {

REGISTER(NextTargetButton)

void NextTargetButton::Initialize() {
    if (!targetImage) targetImage = GetComponent<Image>();
    if (!targetImage || !targetButton) {
        SetEnabled(false);
        return;
    }
    // `Initialize` can be called again, and two running routines would advance `cycle` twice a
    // frame.
    animation.Stop();
    animation = StartRoutine(Animate());
}

Routine NextTargetButton::Animate() {
    while (true) {
        targetImage->color = Color::magenta;
        cycle = Repeat(cycle + animationSpeed * Clock::deltaTime(), 1);
        co_await NextFrame();
    }
}

}  // namespace reef
