/*
 * Carries the value of a slider or toggle into the DeviceSettings that the scene's PlayerManager
 * refers to. Created looks the manager up once, but the handlers fetch the settings through it at
 * every change, and a change made without them is dropped. The audio methods share SetVolume; the
 * toggles store their flag first and then pass it on.
 */
#include "game/ui/settings/setting_handlers.h"

#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/online/accounts/user_manager.h"
#include "game/ui/settings/prefs_field.h"

namespace reef {

REGISTER(SettingHandler, AudioSlider, Slider_Audio_Volume, View_Distance, Music_Play, Toggle_Music_Play, Sound_Play,
         Toggle_Sound_Play)

void SettingHandler::Created() { playerManager = FindComponent<PlayerManager>(); }

DeviceSettings* SettingHandler::settings() const { return playerManager ? playerManager->playerInfo.Get() : nullptr; }

void AudioSlider::Created() {
    // The override replaces the base hook, which finds the PlayerManager; without this call
    // settings() would have no manager to ask.
    SettingHandler::Created();
    if (!slider) slider = GetComponent<Slider>();
}

void AudioSlider::SetMasterVolume() {
    SetVolume(&DeviceSettings::masterVolumeSetting, &DeviceSettings::SetMasterVolume);
}

void AudioSlider::SetActionVolume() {
    SetVolume(&DeviceSettings::actionVolumeSetting, &DeviceSettings::SetActionVolume);
}

void AudioSlider::SetSlotsVolume() { SetVolume(&DeviceSettings::slotsVolumeSetting, &DeviceSettings::SetSlotsVolume); }

void AudioSlider::SetMusicVolume() { SetVolume(&DeviceSettings::musicVolumeSetting, &DeviceSettings::SetMusicVolume); }

// The two member pointers choose the channel: one is the stored level to show, the other the
// setter to call. Without settings, a PrefsField on the object is emptied and the slider is not
// read.
void AudioSlider::SetVolume(float DeviceSettings::*setting, void (DeviceSettings::*apply)(float)) const {
    DeviceSettings* device = settings();
    if (const auto field = GetComponent<PrefsField>())
        field->DataValue = device ? PrefsField::TextOf(device->*setting) : "";
    if (device) (device->*apply)(slider->value);
}

void View_Distance::Created() {
    SettingHandler::Created();
    userManager = FindComponent<UserManager>();
}

void View_Distance::OnSliderChange() {
    // The UserManager is only tested for presence; without one the slider changes nothing.
    if (userManager && settings()) settings()->viewDistance = GetComponent<Slider>()->value;
}

void Music_Play::OnToggleChange() {
    DeviceSettings* device = settings();
    if (!device) return;
    device->enableMusic = GetComponent<Toggle>()->isOn;
    device->ToggleMusic(device->enableMusic);
}

void Sound_Play::OnToggleChange() {
    DeviceSettings* device = settings();
    if (!device) return;
    device->enableActionSound = GetComponent<Toggle>()->isOn;
    device->ToggleActionSound(device->enableActionSound);
}

}  // namespace reef
