/*
 * Represents one height across the reels: the config decides by its index whether it is hidden,
 * and a new layout empties its holder slots until Reel::RefreshRows fills them.
 */
#include "game/slots/reels/row.h"

#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/symbol_holder.h"

namespace reef {

REGISTER(Row)

bool Row::isHiddenRow() const { return !slot->config.isRowValid(index); }

void Row::OnRefreshLayout(CustomSlot& machine, int rowIndex) {
    slot = machine;
    index = rowIndex;
    holders.assign(machine.config.reel.reelLength, nullptr);
}

}  // namespace reef
