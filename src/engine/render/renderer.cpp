/*
 * Keeps the scene's list of enabled drawables, and gives renderers materials of their own.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/render/render_scene.h"

namespace reef {

REGISTER(Drawable, Renderer)

void Drawable::Enabled() {
    auto& drawables = Service<RenderScene>().drawables;
    slot = drawables.size();
    drawables.push_back(this);
}

void Drawable::Disabled() {
    auto& drawables = Service<RenderScene>().drawables;
    // The last drawable moves into the gap and learns its new slot, so removal needs no search but
    // changes the order.
    drawables[slot] = drawables.back();
    drawables[slot]->slot = slot;
    drawables.pop_back();
}

AssetRef<Material> Renderer::material() {
    // A sharedMaterial assigned since the last call differs, and is copied afresh.
    if (!ownMaterial || ownMaterial != sharedMaterial) {
        ownMaterial = sharedMaterial ? sharedMaterial.Copy() : MakeAsset<Material>();
        sharedMaterial = ownMaterial;
    }
    return ownMaterial;
}

}  // namespace reef
