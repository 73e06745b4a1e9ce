/*
 * Sets the texture offset on each physics step while scroll is on, and disables itself at start
 * when there is no renderer.
 */
#include "game/core/behaviours/scroll_uv_hose.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace reef {

REGISTER(ScrollUV_Hose)

void ScrollUV_Hose::Started() {
    _myRenderer = GetComponent<Renderer>();
    if (!_myRenderer) SetEnabled(false);
}

void ScrollUV_Hose::PhysicsStep() {
    if (!scroll) return;
    // Derived from the total time, not summed up: at a speed of 0.25 the offset is 2 after 8 s.
    // When scroll is switched back on, the texture therefore jumps to where it would have been.
    _myRenderer->material()->mainTextureOffset = Vector2(horizontalScrollSpeed, verticalScrollSpeed) * Clock::time();
}

}  // namespace reef
