#include "game/ui/hud/pause_menu.h"

#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "game/core/events/game_events.h"
#include "game/core/state/game_manager.h"

namespace reef {
namespace {

constexpr float kSoundBlendSeconds = 0.25f;

}  // namespace

REGISTER(PauseMenu)

void PauseMenu::Pause() {
    const Ref<GameManager> gameManager = FindComponent<GameManager>();
    if (isOpen() || !gameManager) return;
    const GameState state = gameManager->currentGameState();
    if (state != GameState::RUNNING && state != GameState::RUNNING_WITH_CURSOR) return;

    screen = Instantiate(screenPrefab, {.parent = transform()});
    stateToResume = state;
    GameEvents::eventChangeGameState.Invoke(GameState::PAUSED);
    if (pausedSnapshot) pausedSnapshot->TransitionTo(kSoundBlendSeconds);
}

void PauseMenu::Resume() {
    if (!isOpen()) return;
    Close();
    GameEvents::eventChangeGameState.Invoke(stateToResume);
}

void PauseMenu::OpenPage(Ref<GameObject> pagePrefab) {
    Destroy(page);
    page = Instantiate(pagePrefab);
}

// A game can end in the very frame in which it was paused, and must not be resumed then.
void PauseMenu::Created() { GameEvents::eventGameOver.AddListener(this, &PauseMenu::Close); }

void PauseMenu::Update() {
    if (!Service<Input>().button("Cancel").wentDown()) return;
    if (pageWasShown) {
        Destroy(page);
    } else if (isOpen()) {
        Resume();
    } else {
        Pause();
    }
}

// Noted late, because a page may also close itself at "Cancel", before or after this sees the press.
void PauseMenu::LateUpdate() {
    const Ref<Canvas> canvas = page ? page->GetComponent<Canvas>() : nullptr;
    pageWasShown = canvas && canvas->isActiveAndEnabled();
}

// The shark must not starve while the player is in another window.
void PauseMenu::ApplicationPaused(bool paused) {
    if (paused) Pause();
}

void PauseMenu::Close() {
    if (isOpen() && normalSnapshot) normalSnapshot->TransitionTo(kSoundBlendSeconds);
    Destroy(std::exchange(screen, nullptr));
    Destroy(page);
}

}  // namespace reef
