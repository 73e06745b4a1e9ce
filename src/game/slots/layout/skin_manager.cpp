/*
 * Registers SkinManager and brings in the full types behind the references that its header
 * forward-declares; the component's behaviour sits in that header.
 */
#include "game/slots/layout/skin_manager.h"

#include "engine/widgets/image.h"
#include "game/slots/effects/sg_line_renderer.h"
#include "game/slots/lines/line.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/reel.h"
#include "game/slots/reels/row.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/screen/pay_table.h"
#include "game/slots/symbols/symbol.h"

namespace reef {

REGISTER(SkinManager)

}  // namespace reef
