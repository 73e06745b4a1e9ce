#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/ui/settings/player_settings.h"

namespace reef {

class PlayerInfo;
class Slider;
class Text;
class Toggle;
class UserManager;

/// Holds one preference as text until it is told to save it. Its control is that of the `FieldValueChangeListener`
/// on its object.
class PrefsField : public Component {
public:
    PlayerSettings::SettingType settingType{};
    PlayerSettings::FieldType fieldType = PlayerSettings::FieldType::Float;
    std::string SettingKey;
    std::string DataValue;
    float Multiplier = 1;

    Ref<PlayerInfo> playerInfo;
    Ref<UserManager> userManager;

    static std::string TextOf(float value);
    static std::string TextOf(bool value);

    /// Fills `DataValue` and the control.
    void GetUserPref();
    void SaveUserPref();

    DESCRIBE(PrefsField, FIELDS(settingType, fieldType, SettingKey, DataValue, Multiplier),
             OPERATIONS(GetUserPref, SaveUserPref))

private:
    void Created() override;
    void Enabled() override;

    void Fill(Toggle& checkbox);
    void Fill(Slider& slider);
};

/// Shows the value of a checkbox or a slider, and passes it to the `PrefsField` of its object.
class FieldValueChangeListener : public Component {
public:
    Ref<Toggle> CheckboxField;
    Ref<Slider> SliderField;
    Ref<Text> ValueLabel;
    float valueMultiplier = 1;
    std::string Prefix;
    std::string Suffix;
    Color UncheckedColor = Color::white;
    Color CheckedColor = Color::yellow;

    void UpdateValueLabel();

    DESCRIBE(FieldValueChangeListener,
             FIELDS(CheckboxField, SliderField, ValueLabel, valueMultiplier, Prefix, Suffix, UncheckedColor,
                    CheckedColor),
             OPERATIONS(UpdateValueLabel))

private:
    void PassOn(std::string value) const;
};

}  // namespace reef
