/*
 * Drives the main menu's buttons, its canvas and its leaderboard. The game state decides on every
 * frame whether the start or the continue button shows, and whether a click opens the betting
 * panel. Both classes here show the leaderboard through the same UserManager: they first hand it
 * their own widgets and then ask for the scores, so the last caller's widgets are the ones in
 * place.
 */
#include "game/core/screens/main_menu.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/state/game_manager.h"
#include "game/online/accounts/user_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/transitions/canvas_group_transition.h"

namespace reef {

REGISTER(MainMenu, MainMenuCanvas)

void MainMenu::Created() {
    userManager = FindComponent<UserManager>();
    gameManager = FindComponent<GameManager>();
}

bool MainMenu::ShouldShowNewGameButton() const {
    // Without a game manager there is no game to continue, so it counts as a new one.
    return !gameManager || gameManager->currentGameState() == GameState::PREGAME;
}

void MainMenu::StartGameButtonClick() {
    if (ShouldShowNewGameButton()) Instantiate(bettingPanelPrefab, {.parent = transform()});
    if (startButton) startButton->interactable = true;
}

void MainMenu::UpdateStartButtonText() {
    // Until this instance exists, both buttons stay as they are.
    if (!ValtorManager::instance) return;
    const bool isNewGame = ShouldShowNewGameButton();
    SetShown(startButton, isNewGame);
    SetShown(continueButton, !isNewGame);
}

// Inside MainMenu this name means the Canvas field, which hides the class of the same name.
void MainMenu::HideMainMenu() { MainMenuCanvas->GetComponent<CanvasGroupTransition>()->SetEnabled(true); }

void MainMenu::ShowMainMenu() { MainMenuCanvas->gameObject().SetActive(true); }

void MainMenu::SetCanvasEnabled(bool value) { MainMenuCanvas->SetEnabled(value); }

void MainMenu::ShowLeaderboard(int delay) {
    userManager->loadingText = leaderboardLoadingQue;
    userManager->LeaderboardEntryStamp = leaderboardEntryTemplate;
    userManager->leaderboardEntryContainer = leaderboardEntryContainer;
    userManager->GetLeaderboardsScores(static_cast<float>(delay));
}

void MainMenuCanvas::Created() {
    userManager = FindComponent<UserManager>();
    // A duplicate leaves before it can replace the loading text of the first.
    if (instance) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    if (userManager) userManager->loadingText = leaderboardLoadingText;
}

void MainMenuCanvas::ShowLeaderboard(int delay) {
    userManager->loadingText = leaderboardLoadingText;
    userManager->GetLeaderboardsScores(static_cast<float>(delay));
}

}  // namespace reef
