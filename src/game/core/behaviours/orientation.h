#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Holds its object at one local rotation, whatever else turns it.
class LockRotation : public Component {
public:
    Vector3 lockRotation;

    DESCRIBE(LockRotation, FIELDS(lockRotation))

private:
    void LateUpdate() override { transform().SetLocalEulerAngles(lockRotation); }
};

/// Stands its object upright on the slope below it.
class AlignToSurface : public Component {
public:
    DESCRIBE(AlignToSurface)

private:
    void Started() override;
};

/// Keeps its object turned to the main camera.
class AutofaceCamera : public Component {
public:
    Vector3 rotationOffset;
    Ref<Transform> cameraTransform;

    DESCRIBE(AutofaceCamera, FIELDS(rotationOffset), STATE(cameraTransform))

private:
    void Started() override;
    void Update() override;
};

}  // namespace reef
