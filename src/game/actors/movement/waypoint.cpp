/*
 * Starting a waypoint turns off its renderer; the derived TarvoActorWaypoint inherits that.
 */
#include "game/actors/movement/waypoint.h"

#include "engine/render/renderer.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(Waypoint, TarvoActorWaypoint)

void Waypoint::Started() { SetPartEnabled<Renderer>(*this, false); }

}  // namespace reef
