/*
 * Converts a stored volume to decibels and sets it on the mixer once, at the start. Without a
 * readable number the mixer is left alone.
 */
#include "game/ui/settings/music_volume_audio_manger.h"

#include "engine/audio/audio_mixer.h"
#include "engine/base/format.h"
#include "engine/services/preferences.h"
#include "game/core/player_data/device_settings.h"

namespace reef {

REGISTER(Music_Volume_AudioManger)

namespace {

constexpr const char* kVolume = "musicVolume";
constexpr float kQuietestDecibels = -40;
constexpr float kDecibelsPerStep = 0.6f;

}  // namespace

void Music_Volume_AudioManger::Started() {
    const std::optional<float> volume = ParseFloat(Service<Preferences>().GetString(kVolume));
    if (!volume) return;
    const bool isOn = ReadFlagPreference("EnableMusic", true);
    // A volume of 0 gives -40, 50 gives -10 and 100 gives 20.
    Mixer->SetFloat(kVolume, isOn ? kQuietestDecibels + *volume * kDecibelsPerStep : AudioMixer::kFloor);
}

}  // namespace reef
