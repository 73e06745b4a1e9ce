#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace reef {

class Camera;
class Drawable;
class Light;
class Overlay;
class Sea;

/// All that takes part in drawing: `Service<RenderScene>()`. Components list themselves while they are enabled.
class RenderScene {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Drawable*> drawables;
    std::vector<Overlay*> overlays;
    Ref<Sea> sea;

    /// For the rest of the world's life, so an overlay is a service or belongs to one.
    void AddOverlay(Overlay& overlay) { overlays.push_back(&overlay); }
};

}  // namespace reef
