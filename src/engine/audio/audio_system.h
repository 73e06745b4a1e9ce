#pragma once

#include <memory>
#include <vector>

#include "engine/audio/synthesis/samples.h"
#include "engine/scene/ref.h"

namespace reef {

class AudioDevice;
class AudioListener;
class AudioSource;

/// Moves every playing source on, once a frame: `Service<AudioSystem>()`. It is silent until a device is opened.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();

    /// Plays through the system's default output. Without one it logs a line, and the game runs silently.
    void OpenSpeakers();
    /// For while no frames run: the speakers must not get ahead of the sources, which keep time by the clock.
    void SetSuspended(bool suspended);
    /// Mixes into memory instead, as much each frame as the frame took.
    void OpenLoopback();
    /// What the loopback device has mixed since the last call.
    std::vector<StereoSample> TakeMixedSamples();

private:
    friend class AudioListener;
    friend class AudioSource;

    AudioDevice* device() const { return device_.get(); }
    void Add(AudioSource& source);
    void RunFrame();
    void MixFrame();

    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> sources;
    std::vector<AudioListener*> listeners;
    bool isLoopback = false;
    double samplesDue = 0;
    std::vector<StereoSample> mixed;
};

}  // namespace reef
