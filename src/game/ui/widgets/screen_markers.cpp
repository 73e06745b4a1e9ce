/*
 * Registers components that mark screen parts or take slider changes without effect.
 */
#include "game/ui/widgets/screen_markers.h"

namespace reef {

REGISTER(MobileButtons, MoreCreditsDialog, IntegerFormat, HotbarButton, MenuManager, IncomeTextColorChanger,
         TurnSpeed_Normal, TurnSpeed_Aim)

}  // namespace reef
