#pragma once

#include "engine/widgets/selectable.h"

namespace reef {

class Button;
class Text;

/// Tints the label of its button as the pointer comes and goes.
class LabelTint : public Component, public PointerListener {
public:
    DESCRIBE(LabelTint, STATE(text, baseColor, button, lastInteractable, isActioned))

protected:
    LabelTint() = default;

    void Started() override;

    /// Whether the button was locked or unlocked since the last call.
    bool TakeInteractableChange();
    /// A locked button shows its disabled colour whatever the state.
    void Show(SelectionState state);

    Ref<Text> text;
    Color baseColor;
    Ref<Button> button;
    bool lastInteractable = false;
    /// The pointer has just come over the button, or holds it.
    bool isActioned = false;

private:
    void OnPointerEnter(const PointerEvent&) override { React(SelectionState::Highlighted, true); }
    void OnPointerDown(const PointerEvent&) override { React(SelectionState::Pressed, true); }
    void OnPointerUp(const PointerEvent&) override { React(SelectionState::Highlighted, false); }
    void OnPointerExit(const PointerEvent&) override { React(SelectionState::Normal, false); }

    void React(SelectionState state, bool actioned);
};

/// Leaves the label as designed until something happens to the button.
class MenuButton : public LabelTint {
public:
    Ref<Text> txt() const { return text; }
    Ref<Button> btn() const { return button; }
    bool interactableDelay() const { return lastInteractable; }

    DESCRIBE(MenuButton, PROPERTIES(txt, btn, interactableDelay))

private:
    void Update() override;
};

/// Tints the label from the first frame, and leaves it alone when the button is unlocked under the pointer.
class MenuButtonRichText : public LabelTint {
public:
    DESCRIBE(MenuButtonRichText)

private:
    void Started() override;
    void Update() override;
};

}  // namespace reef
