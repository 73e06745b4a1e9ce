/*
 * Tests each reference before using it: an empty one makes the call do nothing, or makes `IsShown`
 * false, so callers need no check.
 */
#include "game/core/objects/optional_parts.h"

#include "engine/audio/audio_source.h"

namespace reef {

void SetShown(Ref<SceneEntity> part, bool isShown) {
    if (part) part->gameObject().SetActive(isShown);
}

bool IsShown(Ref<SceneEntity> part) { return part && part->gameObject().activeSelf(); }

void DestroyObjectOf(Ref<SceneEntity> part) {
    if (part) Destroy(part->gameObject());
}

void PlaySound(Ref<AudioSource> sound) {
    if (sound) sound->Play();
}

}  // namespace reef
