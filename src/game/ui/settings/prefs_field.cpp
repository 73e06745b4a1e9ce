/*
 * Carries a setting between a control, its text in `DataValue` and the preferences. Enabling a
 * `PrefsField` fills the text and the control; `UpdateValueLabel` takes the control's value back
 * into the text and refreshes what is shown. Nothing is written until `SaveUserPref` is called.
 * The two components find each other on the same object, and either does without the other.
 */
#include "game/ui/settings/prefs_field.h"

#include "engine/base/format.h"
#include "engine/services/preferences.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "game/core/player_data/player_info.h"
#include "game/online/accounts/user_manager.h"
#include "game/ui/settings/slider_value_display.h"

namespace reef {

REGISTER(PrefsField, FieldValueChangeListener)

namespace {

using namespace setting_keys;

// Sliders get their value from the `PlayerInfo` member paired with their key, not from the
// preferences. A slider setting without a row here keeps whatever `DataValue` already held.
constexpr std::pair<std::string_view, float DeviceSettings::*> kSliderSettings[] = {
    {kMasterVolume, &DeviceSettings::masterVolumeSetting},
    {kActionVolume, &DeviceSettings::actionVolumeSetting},
    {kAmbientVolume, &DeviceSettings::ambientVolumeSetting},
    {kSlotsVolume, &DeviceSettings::slotsVolumeSetting},
    {kMusicVolume, &DeviceSettings::musicVolumeSetting},
    {kViewDistance, &DeviceSettings::viewDistance},
    {kLeftHorizontalSensitivity, &DeviceSettings::leftHorizontalSensitivity},
    {kLeftVerticalSensitivity, &DeviceSettings::leftVerticalSensitivity},
    {kRightHorizontalSensitivity, &DeviceSettings::rightHorizontalSensitivity},
    {kRightVerticalSensitivity, &DeviceSettings::rightVerticalSensitivity},
};

}  // namespace

std::string PrefsField::TextOf(float value) { return Format("{0}", value); }

std::string PrefsField::TextOf(bool value) { return Format("{0}", value); }

void PrefsField::Created() { userManager = FindComponent<UserManager>(); }

void PrefsField::Enabled() {
    // Looked up at each enabling, whereas the user manager is looked up once, on creation.
    playerInfo = FindComponent<PlayerInfo>();
    if (!playerInfo) return Log::Error("Could not find PlayerInfo! - Exiting...");
    GetUserPref();
}

void PrefsField::GetUserPref() {
    const auto listener = GetComponent<FieldValueChangeListener>();
    if (!listener) return;
    if (listener->CheckboxField) Fill(*listener->CheckboxField);
    // A checkbox needs only the preferences, but a slider is left alone until both objects have
    // been found.
    if (listener->SliderField && userManager && playerInfo) Fill(*listener->SliderField);
}

void PrefsField::Fill(Toggle& checkbox) {
    // With nothing stored, the checkbox's present state is the fallback.
    const bool isOn = ReadFlagPreference(SettingKey, checkbox.isOn);
    // Set before the control, so that a listener to the control's change finds the text up to
    // date.
    DataValue = TextOf(isOn);
    checkbox.SetIsOn(isOn);
}

void PrefsField::Fill(Slider& slider) {
    for (const auto& [key, setting] : kSliderSettings) {
        if (key == SettingKey) DataValue = TextOf((*playerInfo).*setting);
    }
    // Reads the text back whether or not a key matched above. Text that is no number leaves the
    // slider where it is.
    if (const std::optional<float> value = ParseFloat(DataValue)) slider.SetValue(*value);
}

void PrefsField::SaveUserPref() {
    using enum PlayerSettings::FieldType;
    Preferences& preferences = Service<Preferences>();
    if (fieldType == String) return preferences.SetString(SettingKey, DataValue);
    // The text must parse as the chosen type. "loud" as Float or Int passes neither test, so it
    // ends in the error and the stored value stays.
    if (const auto value = ParseFloat(DataValue); value && fieldType == Float)
        return preferences.SetFloat(SettingKey, *value);
    if (const auto value = ParseInt(DataValue); value && fieldType == Int)
        return preferences.SetInt(SettingKey, *value);
    Log::Error("The setting \"{}\" is not saved: \"{}\" is no {}", SettingKey, DataValue, EnumName(fieldType));
}

void FieldValueChangeListener::UpdateValueLabel() {
    if (CheckboxField) {
        const bool isOn = CheckboxField->isOn;
        if (const auto text = CheckboxField->GetComponentInChildren<Text>())
            text->color = isOn ? CheckedColor : UncheckedColor;
        PassOn(PrefsField::TextOf(isOn));
    }
    if (SliderField) {
        // The value is the setting's; the label only shows it, and a row may go without.
        PassOn(PrefsField::TextOf(SliderField->value));
        if (ValueLabel) {
            // The multiplier affects the label alone: 0.75 with a multiplier of 100 and the suffix
            // "%" reads "75%", while `DataValue` receives 0.75.
            ValueLabel->text = Prefix + FormatNumber(WholeMultiple(SliderField->value, valueMultiplier), "N0") + Suffix;
        }
    }
}

void FieldValueChangeListener::PassOn(std::string value) const {
    // Without a `PrefsField` on the object the value goes nowhere, and the listener serves as a
    // display only.
    if (const auto field = GetComponent<PrefsField>()) field->DataValue = std::move(value);
}

}  // namespace reef
