/*
 * Loads the stored preferences into the fields and turns volume settings into decibels for the
 * mixer. Without a mixer the levels are still worked out and kept, but nothing is sent.
 */
#include "game/core/player_data/device_settings.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/base/format.h"
#include "engine/services/preferences.h"

namespace reef {

REGISTER(DeviceSettings)

namespace {

// The field's current value is the fallback, so a preference that is not stored leaves it as it
// was.
float Reload(const char* key, float& value) { return value = Service<Preferences>().GetFloat(key, value); }

}  // namespace

bool ReadFlagPreference(std::string_view key, bool fallback) {
    // A text that does not parse as a flag gives the fallback too.
    return ParseBool(Service<Preferences>().GetString(key)).value_or(fallback);
}

void WriteFlagPreference(std::string_view key, bool value) {
    Service<Preferences>().SetString(key, value ? "true" : "false");
}

float DeviceSettings::CalculateVolume(float setting) {
    // A tenth of the setting costs 30 decibels: 1 gives 0 and 0.1 gives -30, before the floor is
    // applied. Zero and below skip the logarithm, which has no finite value there.
    return setting > 0 ? std::max(30 * std::log10(setting), AudioMixer::kFloor) : AudioMixer::kFloor;
}

void DeviceSettings::LoadDeviceSettings() {
    using namespace setting_keys;
    // The switches come before the volumes because each volume setter below, except the master's,
    // consults its switch.
    enableActionSound = ReadFlagPreference(kActionToggle, true);
    enableMusic = ReadFlagPreference(kMusicToggle, true);
    enableSlotsSound = ReadFlagPreference(kSlotsToggle, true);
    enableUISound = ReadFlagPreference(kUIToggle, true);

    SetMasterVolume(Reload(kMasterVolume, masterVolumeSetting));
    SetActionVolume(Reload(kActionVolume, actionVolumeSetting));
    SetSlotsVolume(Reload(kSlotsVolume, slotsVolumeSetting));
    SetMusicVolume(Reload(kMusicVolume, musicVolumeSetting));
    SetUIVolume(Reload(kUIVolume, uiVolumeSetting));

    cameraStyle = Service<Preferences>().GetInt(kCameraStyle);
    Reload(kLeftHorizontalSensitivity, leftHorizontalSensitivity);
    Reload(kLeftVerticalSensitivity, leftVerticalSensitivity);
    invertLeftVertical = ReadFlagPreference(kLeftVerticalInvert, false);
    Reload(kRightHorizontalSensitivity, rightHorizontalSensitivity);
    Reload(kRightVerticalSensitivity, rightVerticalSensitivity);
    invertRightVertical = ReadFlagPreference(kRightVerticalInvert, false);
}

void DeviceSettings::SetVolume(const char* parameter, bool isOn, float setting, float& level) const {
    // While the channel is off, its level stays as it was and the mixer gets the floor.
    if (isOn) level = CalculateVolume(setting);
    Mix(parameter, isOn, level);
}

void DeviceSettings::Mix(const char* parameter, bool isOn, float level) const {
    if (audioMixer) audioMixer->SetFloat(parameter, isOn ? level : AudioMixer::kFloor);
}

}  // namespace reef
