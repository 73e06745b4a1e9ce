/*
 * Copies an atmosphere's settings into the shared ones, and resets them only while it is the
 * latest enabled.
 */
#include "engine/render/render_settings.h"

#include "engine/render/material.h"

namespace reef {

REGISTER(RenderSettings, Atmosphere)

void Atmosphere::Enabled() {
    instance = this;
    Service<RenderSettings>() = settings;
}

void Atmosphere::Disabled() {
    if (instance == this) Service<RenderSettings>() = {};
}

}  // namespace reef
