/*
 * Turns clicks on menu buttons into sounds, hub events and a quit request. Three of the four
 * components find the `Button` on their own object and can subscribe to its click, while the
 * continue button is called from outside and does its work in a coroutine. Bringing the menu back
 * only raises an event, which `UIManager` answers by building a new menu.
 */
#include "game/core/screens/main_menu_buttons.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/player/input/input_controller.h"

namespace reef {

REGISTER(MainMenuContinueButton, MainMenuPlayButton, MainMenuButton, TarvonaQuitGameButton)

Routine MainMenuContinueButton::CloseMenu() {
    PlaySound(buttonActiveSound);
    mainMenuCanvasCanvas->SetEnabled(false);
    if (mainMenuCanvas) mainMenuCanvas->SetEnabled(false);
    while (buttonActiveSound && buttonActiveSound->isPlaying()) co_await NextFrame();
    // Removal comes last, so that a sound source on this object can play to its end. Without a
    // sound the loop above does not wait.
    Destroy(mainMenuCanvasCanvas->gameObject());
}

void MainMenuPlayButton::Started() {
    button = GetComponent<Button>();
    audioSource = GetComponent<AudioSource>();
    animator = GetComponent<Animator>();
    button->onClick.AddListener(this, &MainMenuPlayButton::OnButtonDown);
}

void MainMenuPlayButton::OnButtonDown() {
    PlaySound(audioSource);
    if (animator) animator->SetEnabled(true);
}

void MainMenuButton::Created() {
    button = GetComponent<Button>();
    if (button) button->onClick.AddListener(this, &MainMenuButton::SpawnMainMenu);
}

void MainMenuButton::SpawnMainMenu() { GameEvents::eventSpawnMainMenuScreen.Invoke(); }

void MainMenuButton::OnMainMenuButtonDown(bool overrideOnce) {
    if (overrideOnce || InputController::GetButtonDown("Cancel")) SpawnMainMenu();
}

void TarvonaQuitGameButton::Created() {
    button = GetComponent<Button>();
    // With the flag off, a click does nothing unless something else calls `OnButtonClick`.
    if (useOnClickEvent) button->onClick.AddListener(this, &TarvonaQuitGameButton::OnButtonClick);
}

void TarvonaQuitGameButton::OnButtonClick() { World::Current().RequestQuit(); }

}  // namespace reef
