#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Shifts and turns a prop at random each time it is enabled, and once more when it starts.
class TransformOffsetOnStart : public Component {
public:
    /// Whether the height is drawn above the ground where it stood. Otherwise it is the height in the world.
    bool alignwithTerrainBeforeOffset = false;
    RangedFloat offsetVectorX;
    RangedFloat offsetVectorY;
    RangedFloat offsetVectorZ;
    RangedInt xRotationRange{0, 360};
    RangedInt yRotationRange{0, 360};
    RangedInt zRotationRange{0, 360};

    DESCRIBE(TransformOffsetOnStart, FIELDS(alignwithTerrainBeforeOffset, offsetVectorX, offsetVectorY, offsetVectorZ,
                                            xRotationRange, yRotationRange, zRotationRange))

private:
    void Enabled() override { Offset(); }
    void Started() override { Offset(); }

    void Offset();
};

/// Makes its object a top-level one.
class TransformToRoot : public Component {
public:
    DESCRIBE(TransformToRoot)

private:
    void Created() override { transform().SetParent(nullptr); }
};

/// A marker that is pinned to one pose in the world.
class HR_SpawnLocator : public Component {
public:
    /// It then also outlives its scene.
    bool moveToRootOnAwake = true;
    Vector3 position;
    /// Euler angles.
    Vector3 rotation;

    DESCRIBE(HR_SpawnLocator, FIELDS(moveToRootOnAwake, position, rotation))

private:
    void Created() override;
    void Update() override { Pin(); }

    void Pin();
};

}  // namespace reef
