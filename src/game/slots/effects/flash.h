#pragma once

#include "engine/base/color.h"
#include "engine/tween/tween.h"

namespace reef {

class Graphic;

/// Turns a graphic to `color` and back within `duration`.
Tween Flash(Graphic& graphic, Color color, float duration, Ease ease);
/// The same for a graphic that was made for it, and whose object goes when it is over.
Tween FlashAndDestroy(Graphic& graphic, Color color, float duration, Ease ease);

}  // namespace reef
