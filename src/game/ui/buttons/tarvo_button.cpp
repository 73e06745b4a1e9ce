/*
 * Turns the button's state changes into a colour fade on the graphics collected at or below its
 * object.
 */
#include "game/ui/buttons/tarvo_button.h"

#include "engine/widgets/graphic.h"

namespace reef {

REGISTER(TarvoButton)

const std::vector<Ref<Graphic>>& TarvoButton::Graphics() {
    // Once filled, the list is kept, so a graphic added later gets no tint; an empty one is
    // searched for again.
    if (m_graphics.empty()) m_graphics = GetComponentsInChildren<Graphic>();
    return m_graphics;
}

void TarvoButton::ColorTween(Color color, bool instant) {
    // This one is merely a switch: the fade runs over `Graphics()`.
    if (!targetGraphic) return;
    for (const Ref<Graphic>& graphic : Graphics()) {
        if (graphic) graphic->CrossFadeColor(color, instant ? 0 : colors.fadeDuration);
    }
}

void TarvoButton::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject().activeInHierarchy()) return;
    if (transition == Transition::ColorTint) {
        ColorTween(colors.Of(state) * colors.colorMultiplier, instant);
    } else {
        Log::Error("{}: a transition other than a colour tint is not supported", label());
    }
}

}  // namespace reef
