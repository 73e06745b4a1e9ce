/*
 * Switches off the object's renderer, if it has one, when the component starts.
 */
#include "game/actors/movement/tarvo_actor_waypoint.h"

#include "engine/render/renderer.h"

namespace reef {

REGISTER(TarvoActorWaypoint)

void TarvoActorWaypoint::Started() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
}

}  // namespace reef
