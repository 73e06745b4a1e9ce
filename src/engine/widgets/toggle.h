#pragma once

#include "engine/widgets/selectable.h"

namespace reef {

class ToggleGroup;

/// A control that is on or off.
class Toggle : public Selectable {
public:
    /// Writing it tells nobody, not even the group.
    bool isOn = false;
    /// Active only while it is on, and only while it is off.
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;
    /// The nearest above it, unless set.
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    /// On a change, switches off the rest of the group and raises `onValueChanged`.
    void SetIsOn(bool on);

    DESCRIBE(Toggle, FIELDS(isOn, whenOn, whenOff, group, onValueChanged), OPERATIONS(SetIsOn))

private:
    void ShowValue() override;
    void OnPointerClick(const PointerEvent&) override;

    Ref<ToggleGroup> FindGroup();
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    Ref<Toggle> ActiveToggle() const;

    DESCRIBE(ToggleGroup, FIELDS(allowSwitchOff))

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace reef
