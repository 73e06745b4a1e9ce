/*
 * Builds and removes screens in answer to hub events. `Created` looks up the managers and
 * subscribes, so requests can arrive before `Started` has provided the loader and the player
 * manager. The menu and the inventory also raise a state change, which `GameManager` turns into a
 * save and a stopped clock. The pointer is set anew in each late update from the state that
 * `GameManager` holds.
 */
#include "game/core/screens/ui_manager.h"

#include "engine/input/display.h"
#include "engine/scene/scenes.h"
#include "game/core/events/game_events.h"
#include "game/core/inventory/inventory_screen.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/screens/main_menu.h"
#include "game/core/state/game_manager.h"
#include "game/online/accounts/user_manager.h"
#include "game/online/rating/user_rating_prompter.h"

namespace reef {

REGISTER(UIManager)

namespace {

void CaptureCursor(bool captured) {
    Display& display = Service<Display>();
    display.isCursorLocked = captured;
    display.isCursorVisible = !captured;
}

}  // namespace

void UIManager::Created() {
    playerManager = FindComponent<PlayerManager>();
    userManager = FindComponent<UserManager>();
    gameManager = FindComponent<GameManager>();
    inventoryManager = FindComponent<InventoryManager>();
    if (dontDestroyOnLoad) gameObject().KeepAcrossScenes();
    ListenToHub();
    OnAwake.Invoke();
}

void UIManager::Started() {
    Ref<SceneLoader> loader = SceneLoader::instance;
    if (!loader) loader = Instantiate(sceneLoaderPrefab)->GetComponent<SceneLoader>();
    // Scenes that come before the login scene end here. With a login index of 3, scenes 0 to 2 get
    // a loader but neither a player manager nor `OnStart`.
    if (Service<Scenes>().activeScene().buildIndex < loader->loginSceneIndex) return;

    // Searches again, because the field filled in `Created` only tells what existed at that time.
    if (!FindComponent<PlayerManager>()) playerManagerInstance = Instantiate(playerManagerPrefab);
    sceneLoaderInstance = loader->gameObject();
    OnStart.Invoke();
}

void UIManager::ApplicationQuitting() { CaptureCursor(false); }

// Only `RUNNING` captures the pointer; `RUNNING_WITH_CURSOR`, the paused states and a scene
// without a game manager leave it free and visible.
void UIManager::UpdateMouseCursor() {
    CaptureCursor(lockCursor && gameManager && gameManager->currentGameState() == GameState::RUNNING);
}

void UIManager::SpawnMainMenu() {
    // At once, because a menu canvas that finds another one alive removes itself.
    if (mainMenu) DestroyNow(mainMenu->gameObject());
    GameEvents::eventChangeGameState.Invoke(GameState::PAUSED);
    const Ref<GameObject> menu = Instantiate(mainMenuPrefab);
    menu->name = mainMenuPrefab->name;
    mainMenu = menu->GetComponent<MainMenu>();
}

// Works on a menu that exists already: without one, `DisplayMainMenu` does nothing and does not
// make one.
void UIManager::SetMainMenuShown(bool shown) {
    if (!mainMenu) return;
    mainMenu->gameObject().SetActive(shown);
    mainMenu->SetCanvasEnabled(shown);
}

void UIManager::HandleMainMenuFadeComplete(bool fadeOut) { GameEvents::eventFadeComplete.Invoke(fadeOut); }

void UIManager::DisplayAccountScreen() { userManager->accountPanel->SetActive(true); }

void UIManager::HideAccountScreen() { userManager->accountPanel->SetActive(false); }

void UIManager::SpawnGameOverScreen() {
    // The request can come from `OnGameOver` below and from
    // `GameManager::OnEventPlayerCharacterIsDead`, so a second one must not stack another screen
    // on the first.
    if (!gameOverScreenInstance) gameOverScreenInstance = Instantiate(gameOverScreenPrefab);
}

void UIManager::SpawnInventoryCanvas() {
    GameEvents::eventChangeGameState.Invoke(GameState::PAUSED);
    inventoryCanvasInstance = Instantiate(inventoryCanvasPrefab);
}

void UIManager::SpawnOtherGamesCanvas() {
    otherGamesCanvasInstance = Instantiate(otherGamesCanvasPrefab);
    onSpawnOtherGamesCanvas.Invoke();
}

void UIManager::ListenToHub() {
    GameEvents::eventDespawnAll.AddListener(this, &UIManager::OnDespawnAll);
    GameEvents::eventGameOver.AddListener(this, &UIManager::OnGameOver);
    GameEvents::eventSpawnAdCanvas.AddListener(this, &UIManager::SpawnAdCanvas);
    GameEvents::eventSpawnGameOverScreen.AddListener(this, &UIManager::SpawnGameOverScreen);
    GameEvents::eventSpawnIAPCanvas.AddListener(this, &UIManager::SpawnIAPCanvas);
    GameEvents::eventSpawnInventoryCanvas.AddListener(this, &UIManager::SpawnInventoryCanvas);
    GameEvents::eventSpawnMainMenuScreen.AddListener(this, &UIManager::SpawnMainMenu);
    GameEvents::eventSpawnOtherGamesCanvas.AddListener(this, &UIManager::SpawnOtherGamesCanvas);
    GameEvents::eventSpawnRewardsLeadersCanvas.AddListener(this, &UIManager::SpawnRewardsLeaderboard);
}

// Goes through the hub instead of calling `SpawnGameOverScreen`, so other listeners to that event
// hear of it too. `GameManager` answers the same game-over event by changing the state.
void UIManager::OnGameOver() { GameEvents::eventSpawnGameOverScreen.Invoke(); }

void UIManager::OnDespawnAll() {
    for (const Ref<GameObject>& screen :
         {rewardsLeaderboardInstance, adCanvasInstance, gameOverScreenInstance, iapCanvasInstance,
          inventoryCanvasInstance, mainMenuInstance, playerManagerInstance, privacyCanvasInstance}) {
        Destroy(screen);
    }
    Destroy(FindComponent<UserRatingPrompter>());
    DestroyObjectOf(gameManager);
    DestroyObjectOf(inventoryManager);
    // `SpawnMainMenu` keeps its menu in `mainMenu`, not in `mainMenuInstance`, so the list above
    // does not cover it.
    DestroyObjectOf(mainMenu);
    DestroyObjectOf(playerManager);
}

}  // namespace reef
