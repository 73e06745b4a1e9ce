/*
 * Keeps sound, control and view settings in plain fields and passes the sound ones on to the
 * mixer. Enabling the component loads the preferences, which also applies the loaded volumes. Each
 * channel ties together a mixer parameter, a setting and a level: a Set operation works out the
 * level anew from the setting it is given, while a Toggle operation sends the level already held,
 * or the floor. Both end in `Mix`, the one place that talks to the mixer.
 */
#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioMixer;

/// The keys of the device preferences. Those of the volumes are also the names of the mixer's parameters.
namespace setting_keys {

// Changing one of these strings cuts off the values already stored under it; for a volume, the
// mixer's parameter would have to change with it.
inline constexpr const char* kMasterVolume = "AUDIO_VOLUME_MASTER";
inline constexpr const char* kActionVolume = "AUDIO_VOLUME_ACTION";
inline constexpr const char* kAmbientVolume = "AUDIO_VOLUME_AMBIENT";
inline constexpr const char* kSlotsVolume = "AUDIO_VOLUME_SLOTS";
inline constexpr const char* kMusicVolume = "AUDIO_VOLUME_MUSIC";
inline constexpr const char* kUIVolume = "AUDIO_VOLUME_UI";
// The toggle and invert keys hold text, unlike the volumes and sensitivities, which are read as
// floats.
inline constexpr const char* kActionToggle = "AUDIO_TOGGLE_ACTION";
inline constexpr const char* kMusicToggle = "AUDIO_TOGGLE_MUSIC";
inline constexpr const char* kSlotsToggle = "AUDIO_TOGGLE_SLOTS";
inline constexpr const char* kUIToggle = "AUDIO_TOGGLE_UI";
inline constexpr const char* kCameraStyle = "CAMERA_STYLE";
inline constexpr const char* kViewDistance = "VIEW_DISTANCE";
// The spelling is part of the key, so a changed one would no longer find what players have stored.
inline constexpr const char* kLeftHorizontalSensitivity = "CONTROLER_LEFTHORIZONTAL_SENSITIVITY";
inline constexpr const char* kLeftVerticalSensitivity = "CONTROLER_LEFTVERTICAL_SENSITIVITY";
inline constexpr const char* kLeftVerticalInvert = "CONTROLER_LEFTVERTICAL_INVERT";
inline constexpr const char* kRightHorizontalSensitivity = "CONTROLER_RIGHTHORIZONTAL_SENSITIVITY";
inline constexpr const char* kRightVerticalSensitivity = "CONTROLER_RIGHTVERTICAL_SENSITIVITY";
inline constexpr const char* kRightVerticalInvert = "CONTROLER_RIGHTVERTICAL_INVERT";

}  // namespace setting_keys

/// A preference kept as "true" or "false".
bool ReadFlagPreference(std::string_view key, bool fallback);
// Writes the text that `ReadFlagPreference` reads back.
void WriteFlagPreference(std::string_view key, bool value);

/// The half of `PlayerInfo` that belongs to the device and not to the account: sound, controls and view. It reads
/// the preferences and drives the mixer; the settings controls do the writing.
class DeviceSettings : public Component {
public:
    // May be empty; then levels are kept but not sent.
    AssetRef<AudioMixer> audioMixer;

    // Each channel has a switch, a setting from 0 to 1, and the level in decibels that was last applied.
    float masterVolumeSetting = 1;
    // 0 decibels is what a setting of 1 works out at, so the two defaults agree. The master
    // channel is the one without a switch: its setter passes true.
    float masterVolume = 0;
    // Loading falls back to true for this switch, whatever the field held before; the same goes
    // for slots, music and UI.
    bool enableActionSound = true;
    // Works out at about -1.4 decibels once applied; until then the level below stays at 0.
    float actionVolumeSetting = 0.9f;
    float actionVolume = 0;
    bool enableAmbientSound = true;
    float ambientVolumeSetting = 0.9f;
    float ambientVolume = 0;
    bool enableSlotsSound = true;
    // About -2.9 decibels once applied, as for music and UI.
    float slotsVolumeSetting = 0.8f;
    float slotsVolume = 0;
    bool enableMusic = true;
    float musicVolumeSetting = 0.8f;
    float musicVolume = 0;
    bool enableUISound = true;
    float uiVolumeSetting = 0.8f;
    float uiVolume = 0;

    // The value set here, or in the scene, remains after loading if no preference is stored.
    float leftHorizontalSensitivity = 1;
    float leftVerticalSensitivity = 1;
    // Unlike the sensitivities, this falls back to false on loading and not to its current value.
    bool invertLeftVertical = false;
    float leftTouchSensitivity = 0.5f;
    float rightHorizontalSensitivity = 1;
    float rightVerticalSensitivity = 1;
    bool invertRightVertical = false;
    float rightTouchSensitivity = 0.5f;
    // Loading overwrites this without offering the current value as a fallback.
    int cameraStyle = 0;
    /// Per cent.
    float viewDistance = 500;

    /// In decibels, and never below the mixer's floor.
    static float CalculateVolume(float setting);

    // Runs at each enabling, so a field changed since then gives way to its stored preference
    // unless the change was written there too.
    void LoadDeviceSettings();

    // These change a channel's level, and neither its setting nor its switch.
    void SetMasterVolume(float setting) { SetVolume(setting_keys::kMasterVolume, true, setting, masterVolume); }
    void SetActionVolume(float setting) {
        SetVolume(setting_keys::kActionVolume, enableActionSound, setting, actionVolume);
    }
    void SetAmbientVolume(float setting) {
        SetVolume(setting_keys::kAmbientVolume, enableAmbientSound, setting, ambientVolume);
    }
    void SetSlotsVolume(float setting) {
        SetVolume(setting_keys::kSlotsVolume, enableSlotsSound, setting, slotsVolume);
    }
    void SetMusicVolume(float setting) { SetVolume(setting_keys::kMusicVolume, enableMusic, setting, musicVolume); }
    void SetUIVolume(float setting) { SetVolume(setting_keys::kUIVolume, enableUISound, setting, uiVolume); }
    // Turning a channel back on needs no setting, because the level was kept: after
    // `SetActionVolume(0.9f)` with the sound enabled, off sends the floor and on sends about -1.4
    // decibels again. The toggles neither read nor change the `enable` fields, which the Set
    // operations go by, so a caller has to keep those in step.
    void ToggleActionSound(bool on) { Mix(setting_keys::kActionVolume, on, actionVolume); }
    void ToggleAmbientSound(bool on) { Mix(setting_keys::kAmbientVolume, on, ambientVolume); }
    void ToggleSlotsSound(bool on) { Mix(setting_keys::kSlotsVolume, on, slotsVolume); }
    void ToggleMusic(bool on) { Mix(setting_keys::kMusicVolume, on, musicVolume); }
    void ToggleUISound(bool on) { Mix(setting_keys::kUIVolume, on, uiVolume); }

    // The settings are described as fields with their limits, the levels as state, since a level
    // is derived from a setting.
    DESCRIBE(DeviceSettings,
             FIELDS(audioMixer, masterVolumeSetting, enableActionSound, actionVolumeSetting, enableAmbientSound,
                    ambientVolumeSetting, enableSlotsSound, slotsVolumeSetting, enableMusic, musicVolumeSetting,
                    enableUISound, uiVolumeSetting, leftHorizontalSensitivity, leftVerticalSensitivity,
                    invertLeftVertical, leftTouchSensitivity, rightHorizontalSensitivity, rightVerticalSensitivity,
                    invertRightVertical, rightTouchSensitivity, cameraStyle, viewDistance),
             BETWEEN(masterVolumeSetting, 0, 1), BETWEEN(actionVolumeSetting, 0, 1),
             BETWEEN(ambientVolumeSetting, 0, 1), BETWEEN(slotsVolumeSetting, 0, 1), BETWEEN(musicVolumeSetting, 0, 1),
             BETWEEN(uiVolumeSetting, 0, 1), AT_LEAST(viewDistance, 0),
             STATE(masterVolume, actionVolume, ambientVolume, slotsVolume, musicVolume, uiVolume),
             OPERATIONS(LoadDeviceSettings, SetMasterVolume, SetActionVolume, SetAmbientVolume, SetSlotsVolume,
                        SetMusicVolume, SetUIVolume, ToggleActionSound, ToggleAmbientSound, ToggleSlotsSound,
                        ToggleMusic, ToggleUISound),
             AT_LEAST(leftHorizontalSensitivity, 0), AT_LEAST(leftVerticalSensitivity, 0),
             AT_LEAST(leftTouchSensitivity, 0), AT_LEAST(rightHorizontalSensitivity, 0),
             AT_LEAST(rightVerticalSensitivity, 0), AT_LEAST(rightTouchSensitivity, 0), AT_LEAST(cameraStyle, 0))

protected:
    // Protected, which leaves construction to derived classes.
    DeviceSettings() = default;

private:
    // A derived class that overrides `Enabled` replaces this one and cannot call it, as it is
    // private; it has to call `LoadDeviceSettings` itself.
    void Enabled() override { LoadDeviceSettings(); }

    // Can be const although a level changes, because the caller passes its own field in by
    // reference.
    void SetVolume(const char* parameter, bool isOn, float setting, float& level) const;
    // Sends a level without storing it, so switching a channel off does not lose the level to
    // return to.
    void Mix(const char* parameter, bool isOn, float level) const;
};

}  // namespace reef
