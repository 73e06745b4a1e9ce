#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace reef {

class AudioSource;
class Button;
class Text;

/// Asks the hub to open the video offer, or to close it.
class AdCanvasButton : public Component {
public:
    Ref<AudioSource> buttonAudio;

    void OnButtonDown();
    /// Lets the button's sound play out first.
    Routine OnBackButtonDown();

    DESCRIBE(AdCanvasButton, FIELDS(buttonAudio), OPERATIONS(OnButtonDown, OnBackButtonDown))
};

/// Colours the label of its button by whether that can be used.
class WatchRewardAdButton : public Component {
public:
    Ref<Text> labelText;

    DESCRIBE(WatchRewardAdButton, FIELDS(labelText))

private:
    void Started() override;
    void Update() override;

    Ref<Button> thisButton;
};

/// Holds a button of the offer, and the colour that it began with.
class WatchButtonState : public Component {
public:
    /// Its object's own, unless set.
    Ref<Button> m_myButton;
    Color startingColor = Color::white;

    DESCRIBE(WatchButtonState, FIELDS(m_myButton, startingColor))

private:
    void Created() override;
};

/// Now and then, a click on its button also asks for the screen of other games.
class ShowOtherGamesScreen : public Component {
public:
    float displayChance = 0.2f;

    void TriggerDisplay();

    DESCRIBE(ShowOtherGamesScreen, FIELDS(displayChance), BETWEEN(displayChance, 0, 1), OPERATIONS(TriggerDisplay))

private:
    void Created() override;
};

}  // namespace reef
