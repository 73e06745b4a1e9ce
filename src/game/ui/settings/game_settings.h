#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Selectable;

/// Ties a toggle, slider, scrollbar, dropdown or text field to a preference: reads it when enabled, and stores
/// every change.
class PreferenceBinder : public Component {
public:
    Ref<Selectable> selectable;
    std::string prefsKeyName;
    /// While nothing is stored: "true", "0.8", "2" or any text, as suits the control.
    std::string defaultValue;

    /// Tells the control's listeners its present value.
    void Initialize();

    DESCRIBE(PreferenceBinder, FIELDS(selectable, prefsKeyName, defaultValue), OPERATIONS(Initialize))

protected:
    PreferenceBinder() = default;

private:
    void Enabled() override;

    template <class Value, class Control, class Set, class Store>
    void Bind(Control& control, const std::optional<Value>& value, Set set, Store store);
};

/// A binder whose value `GameSettings` puts into effect.
class GameSettingsControl : public PreferenceBinder {
public:
    DESCRIBE(GameSettingsControl)
};

/// A binder that `GameSettings` passes over.
class GameSettingControl : public PreferenceBinder {
public:
    DESCRIBE(GameSettingControl)
};

/// When it starts, has every active settings control tell its listeners what it has loaded.
class GameSettings : public Component {
public:
    static inline Ref<GameSettings> instance;

    /// Of those that have it set, the first stays for the whole run and the others remove themselves.
    bool dontDestroyOnLoad = true;

    static void LoadSettings();

    DESCRIBE(GameSettings, FIELDS(dontDestroyOnLoad))

private:
    void Created() override;
    void Started() override { LoadSettings(); }
};

}  // namespace reef
