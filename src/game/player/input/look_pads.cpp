/*
 * Registers the four look pads and the base they share.
 */
#include "game/player/input/look_pads.h"

namespace reef {

REGISTER(LookPad, LookPadUp, LookPadDown, LookPadLeft, LookPadRight)

}  // namespace reef
