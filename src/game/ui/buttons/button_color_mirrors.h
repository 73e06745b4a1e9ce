#pragma once

#include "engine/scene/component.h"

// Components that colour a graphic, in every frame, after the state of a button.

namespace reef {

class Button;
class Graphic;
class Image;
class Text;

/// Gives a text the button's colour for a state that pointer listeners set.
class MatchButtonColor : public Component {
public:
    enum class ButtonStates { Normal, Highlighted, Pressed, Disabled };

    /// Stays `Disabled` after the button is unlocked, until it is set.
    ButtonStates m_ButtonState = ButtonStates::Normal;
    Ref<Button> m_Button;
    /// Its object's own, unless set.
    Ref<Text> m_Text;

    ButtonStates ButtonState() const { return m_ButtonState; }
    /// "over", "pressed", or "normal", which anything else counts as.
    void SetButtonState(const std::string& state);

    DESCRIBE(MatchButtonColor, FIELDS(m_ButtonState, m_Button, m_Text), PROPERTIES(ButtonState),
             OPERATIONS(SetButtonState))

private:
    void Created() override;
    void Update() override;
};

/// Its graphic takes on a button's normal or disabled colour: the alpha alone, added to its own colour, or whole.
class GraphicUseButtonColor : public Component {
public:
    Ref<Button> sourceButton;
    bool alphaOnly = true;
    bool blendColors = false;

    DESCRIBE(GraphicUseButtonColor, FIELDS(sourceButton, alphaOnly, blendColors), STATE(baseColor))

private:
    void Enabled() override;
    void Update() override;

    Ref<Graphic> graphic;
    Color baseColor = Color::white;
};

/// Its image takes a button's normal or disabled colour.
class ImageUseButtonColor : public Component {
public:
    Ref<Button> sourceButton;

    DESCRIBE(ImageUseButtonColor, FIELDS(sourceButton))

private:
    void Created() override;
    void Update() override;

    Ref<Image> thisImage;
};

/// Its text takes a button's normal or disabled colour.
class RichTextUseButtonColor : public Component {
public:
    Ref<Button> sourceButton;

    DESCRIBE(RichTextUseButtonColor, FIELDS(sourceButton))

private:
    void Created() override;
    void Update() override;

    Ref<Text> thisText;
};

}  // namespace reef
