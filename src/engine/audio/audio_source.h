#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace reef {

class AudioClip;
class AudioListener;
class AudioMixerGroup;
struct VoiceSettings;

enum class AudioRolloffMode {
    /// Half as loud at twice `minDistance`, and no fainter beyond `maxDistance`.
    Logarithmic,
    /// Silent from `maxDistance` on.
    Linear,
};

/// Plays one clip at a time. It keeps its place by the real-time clock, so it behaves alike with and without a
/// sound device, and plays on while the game is paused. Being disabled stops it.
class AudioSource : public Component {
public:
    /// A change is heard from the next `Play`.
    AssetRef<AudioClip> clip;
    /// Without one, the clip's own.
    AssetRef<AudioMixerGroup> outputAudioMixerGroup;
    /// Plays whenever it is enabled.
    bool playOnStart = false;
    bool loop = false;
    /// 0 to 1.
    float volume = 1;
    /// The speed of playback, up to 3.
    float pitch = 1;
    /// -1 left to 1 right.
    float panStereo = 0;
    /// 0 is plain sound; 1 comes from the object's place and fades with distance.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// Has no effect: nothing here moves at a noticeable share of the speed of sound in water.
    float dopplerLevel = 1;
    /// When the device runs out of voices, the smaller number is heard.
    int priority = 128;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    /// From the beginning, or on from a pause. Does nothing without a clip, or while disabled.
    void Play() { PlayDelayed(0); }
    /// It counts as playing while it waits.
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();

    bool isPlaying() const { return state == State::Playing; }
    /// Seconds into the clip: its length once it has played out, 0 after `Stop`.
    float time() const { return static_cast<float>(position); }

    DESCRIBE(AudioSource,
             FIELDS(clip, outputAudioMixerGroup, playOnStart, loop, volume, pitch, panStereo, spatialBlend, rolloffMode,
                    minDistance, maxDistance, dopplerLevel, priority, ignoreListenerPause, ignoreListenerVolume),
             AT_LEAST(minDistance, 0), AT_LEAST(maxDistance, 0), PROPERTIES(isPlaying, time),
             OPERATIONS(Play, PlayDelayed, Pause, Stop), BETWEEN(volume, 0, 1), BETWEEN(pitch, 0, 3),
             BETWEEN(panStereo, -1, 1), BETWEEN(spatialBlend, 0, 1), AT_LEAST(dopplerLevel, 0))

private:
    void CheckData(const DataCheck& check) const override;
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void Enabled() override;
    void Disabled() override;

    void Advance(const AudioListener* listener);
    void KeepTime();
    void Finish();
    VoiceSettings SettingsFor(const AudioListener* listener) const;

    State state = State::Stopped;
    AssetRef<AudioClip> playingClip;
    double position = 0;
    float delay = 0;
    bool hasBegun = false;
    bool isVoicePaused = false;
    std::uint64_t voice = 0;
};

}  // namespace reef
