/*
 * Pointer events and a per-frame check of the button's lock both lead to `Show`, which works from
 * the colour the label had at the start, so tints never build up.
 */
#include "game/ui/buttons/menu_button.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(LabelTint, MenuButton, MenuButtonRichText)

void LabelTint::Started() {
    text = GetComponentInChildren<Text>();
    button = GetComponent<Button>();
    if (text) baseColor = text->color;
    lastInteractable = button && button->interactable;
}

bool LabelTint::TakeInteractableChange() {
    return button && std::exchange(lastInteractable, button->interactable) != button->interactable;
}

void LabelTint::Show(SelectionState state) {
    if (!text || !button) return;
    const ColorBlock& colors = button->colors;
    text->color =
        baseColor * colors.Of(button->interactable ? state : SelectionState::Disabled) * colors.colorMultiplier;
}

void LabelTint::React(SelectionState state, bool actioned) {
    isActioned = actioned;
    Show(state);
}

void MenuButton::Update() {
    if (TakeInteractableChange()) Show(SelectionState::Normal);
}

void MenuButtonRichText::Started() {
    LabelTint::Started();
    // Flipping the stored state makes the first update see a change and tint the label.
    lastInteractable = !lastInteractable;
}

void MenuButtonRichText::Update() {
    // The change is taken even when it is not shown, so it does not resurface once the pointer
    // leaves.
    if (TakeInteractableChange() && !(button->interactable && isActioned)) Show(SelectionState::Normal);
}

}  // namespace reef
