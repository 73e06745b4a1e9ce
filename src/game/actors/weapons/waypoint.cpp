/*
 * Hides the object's renderer on start and leaves the object itself active.
 */
#include "game/actors/weapons/waypoint.h"

#include "engine/render/renderer.h"

namespace reef {

REGISTER(Waypoint)

void Waypoint::Started() {
    if (const auto shape = GetComponent<Renderer>()) shape->SetEnabled(false);
}

}  // namespace reef
