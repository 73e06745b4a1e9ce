#pragma once

#include "engine/scene/component.h"

// A template may leave out parts that a component can do without, so these let an empty reference pass.

namespace reef {

class AudioSource;

/// Switches the part's whole object.
void SetShown(Ref<SceneEntity> part, bool isShown);
bool IsShown(Ref<SceneEntity> part);
void DestroyObjectOf(Ref<SceneEntity> part);
void PlaySound(Ref<AudioSource> sound);

/// Switches the object's `Part`, if it has one.
template <class Part>
void SetPartEnabled(const SceneEntity& object, bool enabled) {
    if (const Ref<Part> part = object.GetComponent<Part>()) part->SetEnabled(enabled);
}

}  // namespace reef
