/*
 * Checks that settings controls and stored preferences keep in step. Controls made by Bound start
 * from the stored value or else from a default, and write their changes back at once; the prefs
 * field writes only when told to. The slider's number field is driven both ways, by SetValue on
 * the slider and by Submit on the field. Everything goes through one Preferences service, so what
 * one control stores is what the next one with the same key finds.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/base/format.h"
#include "engine/services/preferences.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "game/core/player_data/player_info.h"
#include "game/ui/settings/game_settings.h"
#include "game/ui/settings/music_volume_audio_manger.h"
#include "game/ui/settings/prefs_field.h"
#include "game/ui/settings/slider_value_display.h"
#include "support/world_test.h"

namespace reef {
namespace {

class SettingsControlsTest : public WorldTest {
protected:
    /// A control on an object of the same name, bound to a preference of that name too.
    template <class Control>
    Control& Bound(const std::string& fallback, const std::string& fields = "") {
        // The type's name serves as object name, component name and preference key. A second Bound
        // of the same type therefore finds what the first one stored, and its fallback counts only
        // when nothing usable is there.
        const std::string_view type = Control::StaticTypeInfo().name;
        return *Build(fmt::format("[{{name: {0}, components: {{{0}: {{{1}}}, GameSettingsControl: "
                                  "{{selectable: ., prefsKeyName: {0}, defaultValue: '{2}'}}}}}}]",
                                  type, fields, fallback))
                    .template GetComponent<Control>();
    }

    /// A slider, and the field that shows its value and takes a new one.
    InputField& SliderAndField(const std::string& sliderFields = "") {
        Build(
            fmt::format("[{{name: Slider, components: {{Slider: {{{}}}}}}}, {{name: Field, components: {{InputField: , "
                        "SliderValueDisplay: {{slider: Slider}}}}}}]",
                        sliderFields));
        return On<InputField>("Field");
    }
    // The text is assigned inside the argument, so the field already holds it when the handlers
    // run.
    static void Submit(InputField& field, const std::string& text) { field.onSubmit.Invoke(field.text = text); }

    Preferences& stored = Service<Preferences>();
};

TEST_F(SettingsControlsTest, EachKindOfControlStartsAtItsDefaultAndComesBackAsItWasLeft) {
    stored.SetString("Toggle", "");
    // The default is plain text that each kind of control parses for itself; for a toggle,
    // capitals make no difference.
    Toggle& toggle = Bound<Toggle>("TRUE");
    Slider& slider = Bound<Slider>("0.25");
    Dropdown& dropdown = Bound<Dropdown>("1", "options: [a, b, c]");
    InputField& field = Bound<InputField>("fin");
    EXPECT_EQ(std::tuple(toggle.isOn, slider.value, dropdown.value, field.text), std::tuple(true, 0.25f, 1, "fin"));

    toggle.SetIsOn(false);
    slider.SetValue(0.5f);
    dropdown.SetValue(2);
    field.SetText("tail");
    EXPECT_EQ(stored.GetString("Toggle"), "false");
    // Each control is built again with a default unlike the value it was left at, so the expected
    // value can come only from the store.
    EXPECT_FALSE(Bound<Toggle>("true").isOn);
    EXPECT_EQ(Bound<Slider>("0").value, 0.5f);
    EXPECT_EQ(Bound<Dropdown>("0", "options: [a, b, c]").value, 2);
    EXPECT_EQ(Bound<InputField>("").text, "tail");
}

TEST_F(SettingsControlsTest, ADefaultThatDoesNotParseLeavesTheControlUnbound) {
    // The error is announced before the control is built, because the default is parsed, and the
    // failure logged, during the build. The slider then keeps its own 0.3, and later changes are
    // not stored.
    AllowErrors("suits its control");
    Slider& slider = Bound<Slider>("loud", "value: 0.3");
    EXPECT_EQ(slider.value, 0.3f);
    slider.SetValue(1);
    EXPECT_FALSE(stored.HasKey("Slider"));
    EXPECT_EQ(Logged("suits its control"), 1);
}

TEST_F(SettingsControlsTest, LoadingAnnouncesOnlyTheControlsOfTheFirstKind) {
    // The counter is attached after the build, so the value set while the control starts up is not
    // counted.
    const EventCounter announced(Bound<Slider>("0.5").onValueChanged);
    // The component here is GameSettingControl, without the s after Setting that Bound uses. It is
    // a different type, and LoadSettings must not announce it.
    Build(
        "[{name: Other, components: {Slider: , GameSettingControl: {selectable: ., prefsKeyName: x, defaultValue: "
        "'1'}}}]");
    const EventCounter passedOver(On<Slider>("Other").onValueChanged);
    GameSettings::LoadSettings();
    EXPECT_EQ(std::pair(announced.count, passedOver.count), std::pair(1, 0));
}

TEST_F(SettingsControlsTest, ASlidersFieldShowsAndTakesPercentagesWithoutDrifting) {
    InputField& field = SliderAndField();
    Slider& slider = On<Slider>("Slider");
    const auto submit = [&](const std::string& text) { Submit(field, text); };

    slider.SetValue(0.756f);
    // The percentage is cut and not rounded: 75.6 shows as 75.
    EXPECT_EQ(field.text, "75");
    // Cutting makes inexact fractions risky. 0.29f lies just below 0.29, so its exact product with
    // 100, cut to a whole number, would be 28. Every percentage has to come back as it was typed.
    for (int percent = 0; percent <= 100; ++percent) {
        submit(std::to_string(percent));
        EXPECT_EQ(field.text, std::to_string(percent));
    }
    submit("50");
    // Text that is not a number leaves the slider where it was. 250 would be 2.5 and is held at
    // the slider's maximum of 1.
    submit("half");
    EXPECT_EQ(slider.value, 0.5f);
    submit("250");
    EXPECT_EQ(slider.value, 1);
}

// In Spanish the field shows "0,50" and "1.000": what it shows, it takes back.
TEST_F(SettingsControlsTest, ASlidersFieldTakesBackWhatItShowsInTheLanguagesMarks) {
    // A maximum of 20 allows percentages above 999, which are the ones that need a group mark.
    InputField& field = SliderAndField("maxValue: 20");
    Slider& slider = On<Slider>("Slider");
    SliderValueDisplay& display = On<SliderValueDisplay>("Field");
    const auto submit = [&](const std::string& text) { Submit(field, text); };
    SetNumberMarks({.group = ".", .decimal = ","});

    slider.SetValue(12.5f);
    EXPECT_EQ(field.text, "1.250");
    // With these marks the text means 1250 percent, which is 12.5; reading the dot as a decimal
    // point would give 0.0125.
    submit("1.250");
    EXPECT_EQ(slider.value, 12.5f);
    submit("62,5");
    EXPECT_EQ(slider.value, 0.625f);

    display.usePercentValue = false;
    slider.SetValue(0.5f);
    EXPECT_EQ(field.text, "0,50");
    // Moves the slider away from 0.5, so that the next submit has to bring it back.
    slider.SetValue(3);
    submit("0,50");
    EXPECT_EQ(slider.value, 0.5f);
    // A dot is the group mark here, yet "0.25" is not a grouped number and is taken as a decimal.
    submit("0.25");
    EXPECT_EQ(slider.value, 0.25f);
    // The marks are set through a free function and not on the field, so the defaults are put back
    // here.
    SetNumberMarks({});
}

TEST_F(SettingsControlsTest, APrefsFieldShowsThePlayersSettingAndSavesOnlyWhenTold) {
    // The prefs field puts the player's 0.756 into the slider, whose event makes the listener
    // write the label: 75.6 is cut to 75 and set between the prefix and the suffix.
    Build(R"(
- {name: Player, components: {PlayerManager: , PlayerInfo: {rightVerticalSensitivity: 0.756}, UserManager: {enabled: false}}}
- name: Row
  components:
    Text:
    Slider: {onValueChanged: [{call: FieldValueChangeListener.UpdateValueLabel, target: .}]}
    FieldValueChangeListener: {SliderField: ., ValueLabel: ., valueMultiplier: 100, Prefix: x, Suffix: "!"}
    PrefsField: {SettingKey: CONTROLER_RIGHTVERTICAL_SENSITIVITY}
)");
    EXPECT_EQ(On<Text>("Row").text, "x75!");
    On<Slider>("Row").SetValue(0.3f);
    EXPECT_FALSE(stored.HasKey(setting_keys::kRightVerticalSensitivity));
    On<PrefsField>("Row").SaveUserPref();
    EXPECT_EQ(stored.GetFloat(setting_keys::kRightVerticalSensitivity), 0.3f);

    // This row has no ValueLabel, so the slider's event reaches a listener with nothing to write
    // to, and saving must still work.
    Build(R"(
- name: Row Without A Label
  components:
    Slider: {onValueChanged: [{call: FieldValueChangeListener.UpdateValueLabel, target: .}]}
    FieldValueChangeListener: {SliderField: .}
    PrefsField: {SettingKey: CONTROLER_RIGHTVERTICAL_SENSITIVITY}
)");
    On<Slider>("Row Without A Label").SetValue(0.6f);
    On<PrefsField>("Row Without A Label").SaveUserPref();
    EXPECT_EQ(stored.GetFloat(setting_keys::kRightVerticalSensitivity), 0.6f);
}

TEST_F(SettingsControlsTest, TheOlderPreferencesStillCount) {
    stored.SetString("hints", "False");
    // The toggle is built switched on, so only the stored "False" can turn it off. Either
    // capitalisation is read, while "true" is written in lower case.
    Toggle& toggle = *Build(
                          "[{name: Hints, components: {Toggle: {isOn: true}, "
                          "PlayerPrefsToggle: {toggleField: ., prefsKeyName: hints}}}]")
                          .GetComponent<Toggle>();
    EXPECT_FALSE(toggle.isOn);
    toggle.SetIsOn(true);
    EXPECT_EQ(stored.GetString("hints"), "true");

    stored.SetString("musicVolume", "50");
    // A stored volume of 50 comes out as -10 on the mixer. Switching music off takes it down to
    // -80, although the stored volume is unchanged.
    for (const auto& [enabled, level] : {std::pair("", -10.0f), {"False", -80.0f}}) {
        stored.SetString("EnableMusic", enabled);
        const auto& music = Make<Music_Volume_AudioManger>("Mixer: sounds/mixer#Mixer");
        Step();
        EXPECT_NEAR(*music.Mixer->GetFloat("musicVolume"), level, 0.001f);
    }
}

}  // namespace
}  // namespace reef
