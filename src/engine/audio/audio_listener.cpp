/*
 * Keeps the audio system's list of enabled listeners in the order of enabling, the latest at the
 * back.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace reef {

REGISTER(AudioListener)

void AudioListener::Enabled() { Service<AudioSystem>().listeners.push_back(this); }

void AudioListener::Disabled() { std::erase(Service<AudioSystem>().listeners, this); }

}  // namespace reef
