/*
 * Sets the pose of scene objects: a random shift and turn for a prop, a detachment from the
 * parent, and a marker put back to its fixed pose in each frame.
 */
#include "game/player/world/placement.h"

#include "engine/render/sea/terrain.h"

namespace reef {

REGISTER(TransformOffsetOnStart, TransformToRoot, HR_SpawnLocator)

void TransformOffsetOnStart::Offset() {
    Vector3 workVector = transform().position();
    const Ref<Terrain> terrain = alignwithTerrainBeforeOffset ? Terrain::Active() : nullptr;
    // The ground is sampled before x and z shift, so the height belongs to the old spot. Without a
    // terrain the base is 0 and the old y is dropped.
    workVector.y = terrain ? terrain->SampleHeight(workVector) : 0;
    workVector.x += offsetVectorX.Draw();
    workVector.z += offsetVectorZ.Draw();
    workVector.y += offsetVectorY.Draw();
    transform().SetPosition(workVector);

    const Vector3 turn{xRotationRange.Draw(), yRotationRange.Draw(), zRotationRange.Draw()};
    // The turn is added to the current angles, so a second call builds on the first.
    transform().SetLocalEulerAngles(transform().localEulerAngles() + turn);
}

void HR_SpawnLocator::Created() {
    if (moveToRootOnAwake) gameObject().KeepAcrossScenes();
    Pin();
}

void HR_SpawnLocator::Pin() {
    if (transform().position() != position) transform().SetPosition(position);
    if (transform().rotation() != Euler(rotation)) transform().SetEulerAngles(rotation);
}

}  // namespace reef
