#pragma once

#include <vector>

#include "engine/widgets/pointer_events.h"

namespace reef {

class AudioClip;
class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// The tints of a control's states.
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f};
    Color pressedColor{0.78f, 0.78f, 0.78f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    /// Without the multiplier.
    Color Of(SelectionState state) const;

    DESCRIBE(ColorBlock,
             FIELDS(normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier, fadeDuration),
             AT_LEAST(colorMultiplier, 0), AT_LEAST(fadeDuration, 0))
};

/// What all controls have in common: they can be pointed at, pressed and locked, and they show it.
class Selectable : public Component, public PointerListener {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// Its object's own, unless set.
    Ref<Graphic> targetGraphic;
    /// Tinted along with it, such as a label.
    std::vector<Ref<Graphic>> alsoTinted;
    /// The object shrinks by this factor while it is held.
    float pressedScale = 1;
    /// Heard when a click works it, to the end even when that closes its screen.
    AssetRef<AudioClip> clickSound;

    void SetInteractable(bool value) { interactable = value; }
    /// Also takes the canvas groups above it into account.
    bool IsInteractable() const;
    SelectionState currentState() const;

    DESCRIBE(Selectable, FIELDS(interactable, transition, colors, targetGraphic, alsoTinted, pressedScale, clickSound),
             AT_LEAST(pressedScale, 0), PROPERTIES(currentState), OPERATIONS(SetInteractable))

protected:
    /// Called when it is enabled and whenever its state has changed.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Brings its parts in line with its fields: when it is enabled, and late in every frame.
    virtual void ShowValue() {}
    void PlayClickSound() const;

    void Created() override;
    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;

    void OnPointerEnter(const PointerEvent&) override { ++pointersOver; }
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override { ++pointersDown; }
    void OnPointerUp(const PointerEvent&) override;

private:
    void ShowState(SelectionState state, bool instant);

    int pointersOver = 0;
    int pointersDown = 0;
    SelectionState shownState = SelectionState::Normal;
    Vector3 restingScale{1};
};

}  // namespace reef
