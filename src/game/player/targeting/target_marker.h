#pragma once

#include "engine/scene/component.h"

namespace reef {

class SpriteRenderer;

/// The reticle's two looks: the inner marker offers a candidate, and the outer one shows a lock.
class TargetMarker : public Component {
public:
    Ref<GameObject> innerMarker;
    Ref<GameObject> outerMarker;
    Ref<SpriteRenderer> innerRenderer;
    Ref<SpriteRenderer> outerRenderer;

    void TargetLock();
    void TargetUnlock();
    void HideMarkers() { gameObject().SetActive(false); }

    DESCRIBE(TargetMarker, FIELDS(innerMarker, outerMarker), OPERATIONS(TargetLock, TargetUnlock, HideMarkers))

private:
    void Created() override;
};

/// Marks a locked reticle, and does nothing.
class TargetReticleLock : public Component {
public:
    DESCRIBE(TargetReticleLock)
};

}  // namespace reef
