/*
 * Plays a sound by looking up a child of that name; an empty name, an unknown one or a child
 * without a source is ignored.
 */
#include "game/audio/audio_board.h"

#include "engine/audio/audio_source.h"

namespace reef {

REGISTER(AudioBoard, Soundboard)

void AudioBoard::PlaySound(const std::string& clipName) {
    if (clipName.empty()) return;
    const Ref<Transform> child = transform().Find(clipName);
    if (!child) return;
    if (const auto source = child->GetComponent<AudioSource>()) source->Play();
}

void AudioBoard::Created() {
    if (Instance) {
        // Removes only this component; the object and its children stay.
        Destroy(this);
    } else {
        Instance = this;
    }
}

}  // namespace reef
