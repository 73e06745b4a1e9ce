/*
 * Switches the shared fog setting off before the camera draws and on again afterwards, so that it
 * does not stay off for the rest of the scene. If fog was off at creation, the setting is left
 * alone.
 */
#include "game/core/behaviours/disable_fog_on_render.h"

#include "engine/render/render_settings.h"

namespace reef {

REGISTER(DisableFogOnRender)

void DisableFogOnRender::Created() { fogEnabledOnStart = Service<RenderSettings>().fog; }

void DisableFogOnRender::BeforeRender() {
    if (fogEnabledOnStart && enabled()) Service<RenderSettings>().fog = false;
}

void DisableFogOnRender::AfterRender() {
    if (fogEnabledOnStart && enabled()) Service<RenderSettings>().fog = true;
}

}  // namespace reef
