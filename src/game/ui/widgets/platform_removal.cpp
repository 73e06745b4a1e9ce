/*
 * Destroys or switches off an object on creation, depending on the platform.
 */
#include "game/ui/widgets/platform_removal.h"

#include "engine/scene/world.h"

namespace reef {

REGISTER(RemoveOnPlatform, StandaloneOnly)

namespace {

// A deactivated object stays in the scene and can be switched on again; a destroyed one cannot.
void Remove(GameObject& object, bool destroy) { destroy ? Destroy(object) : object.SetActive(false); }

}  // namespace

void RemoveOnPlatform::Created() {
    if (IsMobile() ? removeOnAndroid : removeOnStandalone) Remove(gameObject(), destroyInsteadOfDeactivate);
}

void StandaloneOnly::Created() {
    if (IsMobile()) Remove(gameObject(), destroyInsteadOfDeactivate);
}

}  // namespace reef
