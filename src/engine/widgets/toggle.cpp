/*
 * Switches a toggle by click or by call and keeps the others of its group off. A click passes its
 * checks and then goes through SetIsOn; ShowValue brings the two objects into line with the state.
 */
#include "engine/widgets/toggle.h"

namespace reef {

REGISTER(Toggle, ToggleGroup)

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(Inactive::Include); on && group) {
        // Switching the others off does not come back to this loop, which runs only for on. Their
        // events are raised before this toggle's own.
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::Include)) {
            if (other && other != this) other->SetIsOn(false);
        }
    }
    onValueChanged.Invoke(on);
}

void Toggle::ShowValue() {
    if (whenOn && whenOn->activeSelf() != isOn) whenOn->SetActive(isOn);
    if (whenOff && whenOff->activeSelf() == isOn) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>();
    // Binds clicks only; SetIsOn(false) still switches the last one off.
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (!IsInteractable() || mustStayOn) return;
    PlayClickSound();
    SetIsOn(!isOn);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : GetComponentsInChildren<Toggle>()) {
        if (toggle->isOn) return toggle;
    }
    return nullptr;
}

}  // namespace reef
