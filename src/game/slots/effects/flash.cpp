/*
 * Builds the color tweens of a flash, with half the duration for each way: 0.4 s means 0.2 s there
 * and 0.2 s back.
 */
#include "game/slots/effects/flash.h"

#include "engine/widgets/graphic.h"

namespace reef {

Tween Flash(Graphic& graphic, Color color, float duration, Ease ease) {
    return TweenField(graphic, &Graphic::color, color, duration / 2).SetEase(ease).Yoyo();
}

Tween FlashAndDestroy(Graphic& graphic, Color color, float duration, Ease ease) {
    return Flash(graphic, color, duration, ease).OnComplete([object = Ref(&graphic.gameObject())] { Destroy(object); });
}

}  // namespace reef
