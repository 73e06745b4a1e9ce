/*
 * Registers the marker components, which have no code of their own to run.
 */
#include "game/core/behaviours/markers.h"

namespace reef {

REGISTER(DistanceCull, MobileCameraEffects, ParticleDamage, PlayerSpawner, AdjustRigidbodySettings)

}  // namespace reef
