/*
 * Switches a reticle between an offered and a locked look by activating one marker object and
 * deactivating the other.
 */
#include "game/player/targeting/target_marker.h"

#include "engine/animation/animator.h"
#include "engine/widgets/sprite_renderer.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(TargetMarker, TargetReticleLock)

void TargetMarker::Created() {
    innerRenderer = innerMarker->GetComponent<SpriteRenderer>();
    outerRenderer = outerMarker->GetComponent<SpriteRenderer>();
}

void TargetMarker::TargetLock() {
    // A reticle that has never been shown has nothing to lock on.
    if (!innerRenderer) return;
    // Carried over so that the lock shows in the colour the inner marker had.
    outerRenderer->color = innerRenderer->color;
    outerMarker->SetActive(true);
    innerMarker->SetActive(false);
    SetPartEnabled<Animator>(*outerMarker, true);
}

void TargetMarker::TargetUnlock() {
    innerMarker->SetActive(true);
    outerMarker->SetActive(false);
}

}  // namespace reef
