#pragma once

#include "engine/render/camera.h"

namespace reef {

/// Lets the camera beside it draw without the scene's fog.
class DisableFogOnRender : public Component, public CameraListener {
public:
    bool fogEnabledOnStart = false;

    DESCRIBE(DisableFogOnRender, STATE(fogEnabledOnStart))

private:
    void Created() override;
    void BeforeRender() override;
    void AfterRender() override;
};

}  // namespace reef
