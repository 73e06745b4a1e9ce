/*
 * Registers a component that only holds references to a row's widgets.
 */
#include "game/ui/widgets/leaderboard_entry.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(LeaderboardEntry)

}  // namespace reef
