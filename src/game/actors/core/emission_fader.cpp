/*
 * Waits, then dims the material's glow frame by frame. Each colour is worked out from the one
 * stored at the start, not from the last frame's, so the dimming does not compound.
 */
#include "game/actors/core/emission_fader.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace reef {

REGISTER(EmissionFader)

void EmissionFader::Created() {
    render = GetComponent<Renderer>();
    if (render) material = render->material();
}

void EmissionFader::Started() {
    if (material) startColor = material->emissionColor;
}

void EmissionFader::TriggerFade() { StartRoutine(Fade()); }

Routine EmissionFader::Fade() {
    co_await Seconds(fadeDelay);
    // A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < fadeDuration;) {
        material->emissionColor = startColor * fadeCurve.Evaluate(elapsed / fadeDuration);
        elapsed += Clock::deltaTime();
        co_await NextFrame();
    }
    if (disableAfterFade) gameObject().SetActive(false);
}

}  // namespace reef
