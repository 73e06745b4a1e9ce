#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace reef {

class CameraManager;
class MeshRenderer;

/// Changes fog, sky and the face of the surface as its camera dives and comes up. It learns of the water by touching
/// a trigger tagged "Water", or from data. List it after whatever moves the camera.
class CameraUnderwater : public Component, public TriggerListener {
public:
    static constexpr float kNoWater = -999;

    /// Active only under water.
    Ref<GameObject> causticLight;
    Color underwaterFogColor{0, 0.619f, 0.78f};
    float waterLevel = kNoWater;
    /// Nothing changes until both are known.
    Ref<MeshRenderer> aboveWaterMesh;
    Ref<MeshRenderer> belowWaterMesh;
    bool cameraUnderwater = false;
    Ref<CameraManager> camManager;
    Color startingFogColor;

    void ResetToBelowWater() { Show(true); }
    void ResetToAboveWater() { Show(false); }
    /// Also forgets the water.
    void ResetCamera();

    DESCRIBE(CameraUnderwater, FIELDS(causticLight, underwaterFogColor, waterLevel, aboveWaterMesh, belowWaterMesh),
             STATE(cameraUnderwater, startingFogColor), OPERATIONS(ResetToBelowWater, ResetToAboveWater, ResetCamera))

private:
    void Started() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Show(bool underwater);
};

}  // namespace reef
