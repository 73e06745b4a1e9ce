/*
 * Sends messages to colliders that cross a trigger, as long as at least one of its two flags is
 * set.
 */
#include "game/player/world/play_area_boundary.h"

#include "engine/physics/collider.h"

namespace reef {

REGISTER(PlayAreaBoundary)

void PlayAreaBoundary::Enabled() {
    if (!isInUse()) return SetEnabled(false);
    boundryCollider = GetComponent<Collider>();
}

void PlayAreaBoundary::Tell(const Collider& other, std::string_view message) const {
    // The flags are read at each contact, so clearing both later silences a boundary that is still
    // enabled.
    if (isInUse()) other.SendMessage(message, Reach::Children);
}

}  // namespace reef
