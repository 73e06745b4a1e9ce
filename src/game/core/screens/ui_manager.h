#pragma once

#include "engine/scene/component.h"

namespace reef {

class GameManager;
class InventoryManager;
class MainMenu;
class MainMenuCanvas;
class PlayerManager;
class UserManager;

/// Makes the full-screen overlays when the hub asks for them, and removes them again. It also sees to it that a
/// scene has a loader and a player manager, and hides the pointer while the game runs.
class UIManager : public Component {
public:
    bool dontDestroyOnLoad = false;
    bool lockCursor = true;

    // Each template, and the newest object made from it.
    Ref<GameObject> sceneLoaderPrefab, sceneLoaderInstance;
    Ref<GameObject> playerManagerPrefab, playerManagerInstance;
    Ref<GameObject> mainMenuPrefab, mainMenuInstance;
    Ref<GameObject> inventoryCanvasPrefab, inventoryCanvasInstance;
    Ref<GameObject> gameOverScreenPrefab, gameOverScreenInstance;
    Ref<GameObject> otherGamesCanvasPrefab, otherGamesCanvasInstance;
    Ref<GameObject> rewardsOnboardingPrefab, rewardsOnboardingInstance;
    Ref<GameObject> rewardsLeaderboardPrefab, rewardsLeaderboardInstance;
    Ref<GameObject> adCanvasPrefab, adCanvasInstance;
    Ref<GameObject> iapCanvasPrefab, iapCanvasInstance;
    Ref<GameObject> privacyCanvasPrefab, privacyCanvasInstance;

    Event<> OnAwake;
    /// Not raised in the opening scenes.
    Event<> OnStart;
    Event<> onSpawnOtherGamesCanvas;

    // For scene data: the manager neither raises nor reads these.
    Event<> onSpawnMainMenuScreen;
    Event<bool> onMainMenuFadeComplete;
    Event<> onSpawnIAPCanvas;
    Event<> onSpawnAdCanvas;
    Event<> onSpawnRewardsLeadersCanvas;
    Ref<MainMenuCanvas> mainMenuCanvas;
    Ref<Transform> bettingDialog;
    Ref<Transform> loadingScreen;

    /// The menu that `SpawnMainMenu` has made.
    Ref<MainMenu> mainMenu;
    Ref<PlayerManager> playerManager;
    Ref<UserManager> userManager;
    Ref<GameManager> gameManager;
    Ref<InventoryManager> inventoryManager;

    /// Pauses the game, and replaces the menu that is open.
    void SpawnMainMenu();
    void DisplayMainMenu() { SetMainMenuShown(true); }
    void HideMainMenu() { SetMainMenuShown(false); }
    void HandleMainMenuFadeComplete(bool fadeOut);
    void DisplayAccountScreen();
    void HideAccountScreen();

    /// There is one summary at a time. The other screens are made anew at every call.
    void SpawnGameOverScreen();
    /// Pauses the game.
    void SpawnInventoryCanvas();
    void SpawnOtherGamesCanvas();
    void SpawnRewardsScreen() { rewardsOnboardingInstance = Instantiate(rewardsOnboardingPrefab); }
    void SpawnRewardsLeaderboard() { rewardsLeaderboardInstance = Instantiate(rewardsLeaderboardPrefab); }
    void SpawnAdCanvas() { adCanvasInstance = Instantiate(adCanvasPrefab); }
    void SpawnIAPCanvas() { iapCanvasInstance = Instantiate(iapCanvasPrefab); }
    void SpawnPrivacyCanvas() { privacyCanvasInstance = Instantiate(privacyCanvasPrefab); }

    void DespawnInventoryCanvas() { Destroy(inventoryCanvasInstance); }
    void DespawnAdCanvas() { Destroy(adCanvasInstance); }
    void DespawnIAPCanvas() { Destroy(iapCanvasInstance); }
    void DespawnPrivacyCanvas() { Destroy(privacyCanvasInstance); }
    void DestroyGameObject(Ref<GameObject> target) { Destroy(target); }

    void UpdateMouseCursor();

    DESCRIBE(UIManager,
             FIELDS(dontDestroyOnLoad, lockCursor, sceneLoaderPrefab, playerManagerPrefab, mainMenuPrefab,
                    inventoryCanvasPrefab, gameOverScreenPrefab, otherGamesCanvasPrefab, rewardsOnboardingPrefab,
                    rewardsLeaderboardPrefab, adCanvasPrefab, iapCanvasPrefab, privacyCanvasPrefab, OnAwake, OnStart,
                    onSpawnOtherGamesCanvas, onSpawnMainMenuScreen, onMainMenuFadeComplete, onSpawnIAPCanvas,
                    onSpawnAdCanvas, onSpawnRewardsLeadersCanvas, mainMenuCanvas, bettingDialog, loadingScreen),
             STATE(sceneLoaderInstance, playerManagerInstance, mainMenuInstance, inventoryCanvasInstance,
                   gameOverScreenInstance, otherGamesCanvasInstance, rewardsOnboardingInstance,
                   rewardsLeaderboardInstance, adCanvasInstance, iapCanvasInstance, privacyCanvasInstance, mainMenu),
             OPERATIONS(SpawnMainMenu, DisplayMainMenu, HideMainMenu, HandleMainMenuFadeComplete, DisplayAccountScreen,
                        HideAccountScreen, SpawnGameOverScreen, SpawnInventoryCanvas, SpawnOtherGamesCanvas,
                        SpawnRewardsScreen, SpawnRewardsLeaderboard, SpawnAdCanvas, SpawnIAPCanvas, SpawnPrivacyCanvas,
                        DespawnInventoryCanvas, DespawnAdCanvas, DespawnIAPCanvas, DespawnPrivacyCanvas,
                        DestroyGameObject, UpdateMouseCursor))

private:
    void Created() override;
    void Started() override;
    void LateUpdate() override { UpdateMouseCursor(); }
    void ApplicationQuitting() override;

    void ListenToHub();
    void OnGameOver();
    void OnDespawnAll();
    void SetMainMenuShown(bool shown);
};

}  // namespace reef
