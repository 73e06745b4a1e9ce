#pragma once

#include "engine/scene/component.h"

namespace reef {

class Renderer;

/// Slides the texture of its object's material.
class ScrollUV_Hose : public Component {
public:
    /// Texture widths and heights a second.
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    Ref<Renderer> _myRenderer;
    bool scroll = true;

    void DoActivateTrigger() { scroll = !scroll; }

    DESCRIBE(ScrollUV_Hose, FIELDS(horizontalScrollSpeed, verticalScrollSpeed, scroll), STATE(_myRenderer),
             OPERATIONS(DoActivateTrigger))

private:
    void Started() override;
    void PhysicsStep() override;
};

}  // namespace reef
