/*
 * Puts a light into the `RenderScene`'s list when enabled and erases it when disabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_scene.h"

namespace reef {

REGISTER(Light)

void Light::Enabled() { Service<RenderScene>().lights.push_back(this); }

void Light::Disabled() { std::erase(Service<RenderScene>().lights, this); }

}  // namespace reef
