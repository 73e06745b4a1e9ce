/*
 * Computes the tint from the clock when asked, so a fade needs no update, and reports the graphic
 * to the `WidgetSystem` when it is created or its hierarchy changes.
 */
#include "engine/widgets/graphic.h"

#include "engine/widgets/system/widget_system.h"

namespace reef {

REGISTER(Graphic)

Color Graphic::tint() const {
    const float elapsed = Clock::realTime() - tintStart;
    // A fade of 0 seconds ends here, before the division.
    return elapsed >= tintSeconds ? tintTo : Lerp(tintFrom, tintTo, elapsed / tintSeconds);
}

void Graphic::CrossFadeColor(Color target, float seconds) {
    // Must come first, as it reads the fields set below; a fade that is interrupted goes on from
    // its present colour.
    tintFrom = tint();
    tintTo = target;
    tintStart = Clock::realTime();
    tintSeconds = seconds;
}

void Graphic::Created() {
    RectTransform::Of(*this);
    Service<WidgetSystem>().Locate(*this);
}

void Graphic::HierarchyChanged() { Service<WidgetSystem>().Locate(*this); }

}  // namespace reef
