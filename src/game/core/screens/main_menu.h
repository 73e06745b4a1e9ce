#pragma once

#include "engine/scene/component.h"

namespace reef {

class Button;
class Canvas;
class GameManager;
class UserManager;

/// The menu from which a game is started or, during one, continued.
class MainMenu : public Component {
public:
    Ref<Canvas> MainMenuCanvas;
    Ref<Button> startButton;
    Ref<Button> continueButton;
    /// Asks for the bet and the pay lines, and then starts the game.
    Ref<GameObject> bettingPanelPrefab;

    Ref<GameObject> leaderboardLoadingQue;
    Ref<GameObject> leaderboardEntryTemplate;
    Ref<GameObject> leaderboardEntryContainer;
    Event<> eventCancelButtonDown;

    Ref<UserManager> userManager;
    Ref<GameManager> gameManager;

    bool ShouldShowNewGameButton() const;
    void StartGameButtonClick();
    /// Shows either the start button or the continue button.
    void UpdateStartButtonText();
    /// Runs the fade on the canvas's object.
    void HideMainMenu();
    void ShowMainMenu();
    void SetCanvasEnabled(bool value);
    void ShowLeaderboard(int delay);

    DESCRIBE(MainMenu,
             FIELDS(MainMenuCanvas, startButton, continueButton, bettingPanelPrefab, leaderboardLoadingQue,
                    leaderboardEntryTemplate, leaderboardEntryContainer, eventCancelButtonDown),
             OPERATIONS(StartGameButtonClick, UpdateStartButtonText, HideMainMenu, ShowMainMenu, ShowLeaderboard))

private:
    void Created() override;
    void Update() override { UpdateStartButtonText(); }
};

/// Marks the one canvas of the main menu; a second removes itself.
class MainMenuCanvas : public Component {
public:
    static inline Ref<MainMenuCanvas> instance;

    Ref<GameObject> leaderboardLoadingText;
    Ref<UserManager> userManager;

    void ShowLeaderboard(int delay);

    DESCRIBE(MainMenuCanvas, FIELDS(leaderboardLoadingText), OPERATIONS(ShowLeaderboard))

private:
    void Created() override;
};

}  // namespace reef
