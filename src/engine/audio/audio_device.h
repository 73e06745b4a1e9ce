#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/synthesis/samples.h"
#include "engine/base/math.h"

namespace reef {

struct Arrangement;

/// How a playing clip is to sound at this moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// From the listener, in its own axes. Stereo clips are not placed.
    Vector3 offset{0, 0, 1};
    /// How strongly distance lowers the gain: 0 not at all, 1 in full.
    float rolloff = 0;
    bool linearRolloff = false;
    float minDistance = 1;
    float maxDistance = 500;
};

/// Where sound is mixed: the sound card, or memory.
///
/// A short clip is synthesised whole at its first use and kept. A long or seamless one is made a moment ahead of
/// the listener, off the main thread, so that music costs neither a frame nor its size in samples.
class AudioDevice {
public:
    /// Names one playing of a clip; 0 names none. A voice that has ended is ignored.
    using VoiceId = std::uint64_t;

    /// The system's default output; null when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when asked to, by `Mix`, and repeats exactly.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    virtual ~AudioDevice() = default;

    /// When voices run out, the one with the highest `priority` number gives way to a lower one.
    virtual VoiceId Start(const std::shared_ptr<const Arrangement>& score, const VoiceSettings& settings,
                          int priority) = 0;
    virtual void Steer(VoiceId voice, const VoiceSettings& settings) = 0;
    /// Pausing and stopping fade the voice over a few milliseconds: a cut would click.
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Speakers only: all voices stand still meanwhile.
    virtual void SetSuspended(bool suspended) = 0;
    /// Loopback only: the next samples that would be heard.
    virtual void Mix(std::span<StereoSample> output) = 0;
};

}  // namespace reef
