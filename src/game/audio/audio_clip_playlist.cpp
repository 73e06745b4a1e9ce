/*
 * Draws a clip with a random volume and pitch and plays it either on a given source or on a new
 * one added for that sound. A one-shot source stays on its object until `QueueOneShotRemoval`
 * destroys it, which `PlayAndRemove` arranges.
 */
#include "game/audio/audio_clip_playlist.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace reef {

REGISTER(AudioEvent, AudioClipPlaylist)

int DrawClipIndex(const std::vector<AssetRef<AudioClip>>& clips, int avoided) {
    const int count = static_cast<int>(clips.size());
    // The upper end is excluded. Both callers turn away an empty list first, so there is an index
    // to draw. With three clips and 1 avoided, it draws until it gets 0 or 2.
    int index = Random::Range(0, count);
    while (count > 1 && index == avoided) index = Random::Range(0, count);
    return index;
}

void AudioEvent::PlayAndRemove(Component& player, Ref<AudioSource> reference) {
    const Ref<AudioSource> oneShot = PlayRandomOneShot(player.gameObject(), reference);
    if (oneShot) player.StartRoutine(QueueOneShotRemoval(oneShot));
}

int AudioClipPlaylist::PlayRandomClip(Ref<AudioSource> source, bool interuptCurrentClip, bool avoidRepeats,
                                      bool playDelayed, float delayTime) {
    if (clips.empty() || (source->isPlaying() && !interuptCurrentClip)) return -1;

    // Passing -1 avoids nothing, as no index equals it.
    const int index = DrawClipIndex(clips, avoidRepeats ? lastClipIndex : -1);
    // Calls that allow repeats leave the remembered index alone.
    if (avoidRepeats && clips.size() > 1) lastClipIndex = index;
    Load(*source, index);
    source->PlayDelayed(playDelayed ? delayTime : 0);
    return index;
}

Ref<AudioSource> AudioClipPlaylist::PlayRandomOneShot(Ref<GameObject> sourceObject, Ref<AudioSource> reference,
                                                      bool destroyReference) {
    if (clips.empty()) return nullptr;

    const AudioSource& model = *reference;
    auto& oneShot = sourceObject->AddComponent<AudioSource>();
    // Clip, volume and pitch come from the playlist; the routing, priority and placement below
    // come from the reference.
    Load(oneShot, DrawClipIndex(clips));
    oneShot.outputAudioMixerGroup = model.outputAudioMixerGroup;
    oneShot.priority = model.priority;
    oneShot.panStereo = model.panStereo;
    oneShot.spatialBlend = model.spatialBlend;
    oneShot.minDistance = model.minDistance;
    oneShot.maxDistance = model.maxDistance;
    oneShot.Play();

    // The reference may go only now, after its settings have been copied.
    if (destroyReference) Destroy(reference);
    return oneShot;
}

Routine AudioClipPlaylist::QueueOneShotRemoval(Ref<AudioSource> audioSource) {
    while (audioSource && audioSource->isPlaying()) co_await NextFrame();
    // Also reached when the source was destroyed elsewhere, which ends the wait above.
    co_await NextFrame();
    Destroy(audioSource);
}

void AudioClipPlaylist::Load(AudioSource& source, int index) const {
    source.clip = clips[index];
    source.volume = volume.Draw();
    source.pitch = pitch.Draw();
}

}  // namespace reef
