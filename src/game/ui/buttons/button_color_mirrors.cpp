/*
 * Copies a button's colours to texts and images by polling the button in Update, so a change shows
 * without any event. Three of the components look only at whether the button is interactable,
 * through StateColor. MatchButtonColor instead keeps a state of its own, which SetButtonState
 * writes and Update uses to pick from the button's colours.
 */
#include "game/ui/buttons/button_color_mirrors.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/ui/buttons/graphic_mirrors.h"

namespace reef {

REGISTER(MatchButtonColor, GraphicUseButtonColor, ImageUseButtonColor, RichTextUseButtonColor)

namespace {

Color StateColor(const Button& button) {
    return button.interactable ? button.colors.normalColor : button.colors.disabledColor;
}

SelectionState ToSelectionState(MatchButtonColor::ButtonStates state) {
    switch (state) {
        case MatchButtonColor::ButtonStates::Highlighted: return SelectionState::Highlighted;
        case MatchButtonColor::ButtonStates::Pressed: return SelectionState::Pressed;
        case MatchButtonColor::ButtonStates::Disabled: return SelectionState::Disabled;
        default: return SelectionState::Normal;
    }
}

}  // namespace

void MatchButtonColor::SetButtonState(const std::string& state) {
    // Reset first, so that an unknown word ends as Normal instead of keeping the last state.
    m_ButtonState = ButtonStates::Normal;
    if (state == "over") m_ButtonState = ButtonStates::Highlighted;
    if (state == "pressed") m_ButtonState = ButtonStates::Pressed;
}

void MatchButtonColor::Created() {
    if (!m_Text) m_Text = GetComponent<Text>();
}

void MatchButtonColor::Update() {
    if (!m_Button) return;
    // Repeated in every frame while the button is locked, so a state that a pointer sets meanwhile
    // is overwritten.
    if (!m_Button->interactable) m_ButtonState = ButtonStates::Disabled;
    if (m_Text) m_Text->color = m_Button->colors.Of(ToSelectionState(m_ButtonState));
}

void GraphicUseButtonColor::Enabled() {
    graphic = GetComponent<Graphic>();
    if (!graphic) return;
    // Only an earlier blend can have pushed it that far.
    Color& color = graphic->color;
    if (std::max({color.r, color.g, color.b, color.a}) > 1) color = Color::white;
    // Update blends from this colour and not from the current one, so the sum does not grow from
    // frame to frame: 0.2 with a source of 0.5 stays at 0.7.
    baseColor = color;
}

void GraphicUseButtonColor::Update() {
    if (sourceButton && graphic)
        graphic->color = MirrorColor(baseColor, StateColor(*sourceButton), alphaOnly, blendColors);
}

void ImageUseButtonColor::Created() { thisImage = GetComponent<Image>(); }

void ImageUseButtonColor::Update() {
    if (sourceButton && thisImage) thisImage->color = StateColor(*sourceButton);
}

void RichTextUseButtonColor::Created() { thisText = GetComponent<Text>(); }

void RichTextUseButtonColor::Update() {
    if (sourceButton && thisText) thisText->color = StateColor(*sourceButton);
}

}  // namespace reef
