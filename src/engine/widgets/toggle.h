#pragma once

#include "engine/widgets/selectable.h"

namespace reef {

/// A control that is on or off.
class Toggle : public Selectable {
public:
    /// Writing it tells nobody, not even the group.
    bool isOn = false;
    /// Active only while it is on, and only while it is off.
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;
    Event<bool> onValueChanged;

    /// On a change, switches off the rest of the group and raises `onValueChanged`.
    void SetIsOn(bool on);

    DESCRIBE(Toggle, FIELDS(isOn, whenOn, whenOff, onValueChanged), OPERATIONS(SetIsOn))

private:
    void ShowValue() override;
    void OnPointerClick(const PointerEvent&) override;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    Ref<Toggle> ActiveToggle() const;

    DESCRIBE(ToggleGroup, FIELDS(allowSwitchOff))
};

}  // namespace reef
