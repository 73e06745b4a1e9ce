#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;
class AudioSource;
class Button;
class Canvas;

/// Hides the menu at once, and removes it when its sound has ended.
class MainMenuContinueButton : public Component {
public:
    Ref<AudioSource> buttonActiveSound;
    /// Its object is what is removed.
    Ref<Canvas> mainMenuCanvasCanvas;
    Ref<Canvas> mainMenuCanvas;

    void OnButtonClick() { StartRoutine(CloseMenu()); }

    DESCRIBE(MainMenuContinueButton, FIELDS(buttonActiveSound, mainMenuCanvasCanvas, mainMenuCanvas),
             OPERATIONS(OnButtonClick))

private:
    Routine CloseMenu();
};

/// Answers a click on the play button with the sound and the animation of its object.
class MainMenuPlayButton : public Component {
public:
    Ref<Button> button;
    Ref<AudioSource> audioSource;
    Ref<Animator> animator;

    void OnButtonDown();

    DESCRIBE(MainMenuPlayButton, OPERATIONS(OnButtonDown))

private:
    void Started() override;
};

/// Brings the main menu back.
class MainMenuButton : public Component {
public:
    Ref<Button> button;

    void SpawnMainMenu();
    /// Only in a frame in which "Cancel" went down, unless `overrideOnce`.
    void OnMainMenuButtonDown(bool overrideOnce);

    DESCRIBE(MainMenuButton, OPERATIONS(SpawnMainMenu, OnMainMenuButtonDown))

private:
    void Created() override;
};

/// Ends the application without asking; `QuitGameButton` asks first.
class TarvonaQuitGameButton : public Component {
public:
    bool useOnClickEvent = true;
    Ref<Button> button;

    void OnButtonClick();

    DESCRIBE(TarvonaQuitGameButton, FIELDS(useOnClickEvent), OPERATIONS(OnButtonClick))

private:
    void Created() override;
};

}  // namespace reef
