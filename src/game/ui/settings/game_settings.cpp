/*
 * Ties controls to stored preferences and announces the loaded values at the start. An enabled
 * binder reads its preference, or its default text, into the control and only then listens for
 * changes to store. `GameSettings` afterwards makes the `GameSettingsControl` binders raise their
 * controls' change events, so that other listeners act on the values. Binders must be enabled
 * before `LoadSettings` runs, or it announces what the controls held before loading.
 */
#include "game/ui/settings/game_settings.h"

#include "engine/base/format.h"
#include "engine/services/preferences.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "game/core/player_data/device_settings.h"
#include "game/ui/settings/slider_value_display.h"

namespace reef {

REGISTER(PreferenceBinder, GameSettingsControl, GameSettingControl, GameSettings)

namespace {

Preferences& Stored() { return Service<Preferences>(); }

// An empty stored text counts as none, and the fallback is parsed instead. The result is empty
// when the text chosen is no boolean.
std::optional<bool> ReadFlag(const std::string& key, const std::string& fallback) {
    const std::string stored = Stored().GetString(key);
    return ParseBool(stored.empty() ? fallback : stored);
}

// The presence of the key decides, not its value, so a stored 0 is kept. A fallback that is no
// number gives no value, which `Bind` reports.
std::optional<float> ReadFloat(const std::string& key, const std::string& fallback) {
    return Stored().HasKey(key) ? Stored().GetFloat(key) : ParseFloat(fallback);
}

std::optional<int> ReadInt(const std::string& key, const std::string& fallback) {
    return Stored().HasKey(key) ? Stored().GetInt(key) : ParseInt(fallback);
}

void StoreFloat(std::string_view key, float value) { Stored().SetFloat(key, value); }
void StoreInt(std::string_view key, int value) { Stored().SetInt(key, value); }
void StoreText(std::string_view key, const std::string& value) { Stored().SetString(key, value); }

}  // namespace

template <class Value, class Control, class Set, class Store>
void PreferenceBinder::Bind(Control& control, const std::optional<Value>& value, Set set, Store store) {
    // Taken off before the value is set, so that loading does not write back through this binder,
    // and enabling again does not leave two listeners. If there is no value, the control stays as
    // it was and its changes are not stored.
    control.onValueChanged.RemoveListeners(this);
    if (!value) return Log::Error("{}: the setting \"{}\" has no value that suits its control", label(), prefsKeyName);
    (control.*set)(*value);
    // The key is read from the component at each change, not copied when bound.
    control.onValueChanged.AddListener(this, [this, store](const Value& changed) { store(prefsKeyName, changed); });
}

void PreferenceBinder::Enabled() {
    const std::string& key = prefsKeyName;
    if (key.empty()) return;
    // The kinds are tried in turn, and the first that fits is bound with its own reader and
    // writer.
    if (const auto toggle = selectable.As<Toggle>()) {
        Bind(*toggle, ReadFlag(key, defaultValue), &Toggle::SetIsOn, WriteFlagPreference);
    } else if (const auto slider = selectable.As<Slider>()) {
        Bind(*slider, ReadFloat(key, defaultValue), &Slider::SetValue, StoreFloat);
    } else if (const auto scrollbar = selectable.As<Scrollbar>()) {
        Bind(*scrollbar, ReadFloat(key, defaultValue), &Scrollbar::SetValue, StoreFloat);
    } else if (const auto dropdown = selectable.As<Dropdown>()) {
        Bind(*dropdown, ReadInt(key, defaultValue), &Dropdown::SetValue, StoreInt);
    } else if (const auto field = selectable.As<InputField>()) {
        // Any text suits a text field, so the value is always present here.
        Bind(*field, std::optional(Stored().GetString(key, defaultValue)), &InputField::SetText, StoreText);
    }
}

// Raises the event although nothing has changed. The binder's own listener hears it too, so a
// default that was merely loaded gets stored at this point.
void PreferenceBinder::Initialize() {
    if (const auto toggle = selectable.As<Toggle>()) toggle->onValueChanged.Invoke(toggle->isOn);
    if (const auto slider = selectable.As<Slider>()) slider->onValueChanged.Invoke(slider->value);
    if (const auto scrollbar = selectable.As<Scrollbar>()) scrollbar->onValueChanged.Invoke(scrollbar->value);
    if (const auto dropdown = selectable.As<Dropdown>()) dropdown->onValueChanged.Invoke(dropdown->value);
    if (const auto field = selectable.As<InputField>()) field->onValueChanged.Invoke(field->text);
}

void GameSettings::Created() {
    // Without the flag, the object neither claims `instance` nor is removed because of it.
    if (!dontDestroyOnLoad) return;
    if (instance) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().KeepAcrossScenes();
}

void GameSettings::LoadSettings() {
    for (const Ref<GameSettingsControl>& control : FindComponents<GameSettingsControl>()) control->Initialize();
    // The displays' inputs come after all the binders, and are announced as if their present text
    // had just been submitted.
    for (const Ref<SliderValueDisplay>& display : FindComponents<SliderValueDisplay>()) {
        if (display->input) display->input->onSubmit.Invoke(display->input->text);
    }
}

}  // namespace reef
