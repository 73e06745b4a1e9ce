/*
 * Answers listeners' questions about a reel's place and a line's state from the live objects.
 */
#include "game/slots/machine/slot_callbacks.h"

#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/reel.h"

namespace reef {

REGISTER(SlotCallbacks)

bool ReelInfo::isFirstReel() const { return reel->index == 0; }

bool ReelInfo::isLastReel() const { return reel->index == reel->slot->reelCount() - 1; }

// Without a line the answer is false.
bool LineInfo::isLineEnabled() const { return line && line->isLineEnabled; }

}  // namespace reef
