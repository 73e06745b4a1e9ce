/*
 * Records the parent and local position at creation, detaches the object by way of onMove, and
 * restores both on Reset.
 */
#include "game/core/behaviours/move_to_root.h"

namespace reef {

REGISTER(MoveToRoot)

void MoveToRoot::Reset() {
    transform().SetParent(parent);
    // Set after the parent, because startPos is relative to it.
    transform().SetLocalPosition(startPos);
    onReset.Invoke();
}

void MoveToRoot::Created() {
    parent = transform().parent();
    startPos = transform().localPosition();
    // Must precede the first onMove, or Move would not be listening yet.
    onMove.AddListener(this, &MoveToRoot::Move);
    if (moveOnAwake) onMove.Invoke();
}

void MoveToRoot::Started() {
    if (moveOnStart) onMove.Invoke();
}

}  // namespace reef
