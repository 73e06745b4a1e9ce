/*
 * Builds a UI manager whose prefabs are small stand-alone objects and checks which screens and
 * services it creates, removes and keeps. Requests arrive through global events, through buttons
 * or by direct calls, and the manager's instance fields show the outcome. Creation at start and
 * removal take effect over frames, so a Step usually stands between a request and its check. The
 * menu tests also follow the effect on the game state and the pointer.
 */
#include "game/core/screens/ui_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/input/display.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "game/core/events/game_events.h"
#include "game/core/events/new_game_button.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/screens/main_menu.h"
#include "game/core/screens/main_menu_buttons.h"
#include "game/core/state/game_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/transitions/canvas_group_transition.h"
#include "support/world_test.h"

namespace reef {
namespace {

class UIManagerTest : public WorldTest {
protected:
    // The prefabs are named objects under an inactive parent, so they stay idle and serve as
    // patterns for copies. Three canvases share the pattern Page, so the tests tell them apart by
    // the manager's fields and not by their contents.
    UIManager& BuildManager() {
        Build(R"(
- name: Manager
  components:
    UIManager:
      sceneLoaderPrefab: templates/services/scene_loader
      playerManagerPrefab: Player
      mainMenuPrefab: Menu
      inventoryCanvasPrefab: Page
      iapCanvasPrefab: Page
      otherGamesCanvasPrefab: Page
- name: Templates
  active: false
  children:
    - {name: Page}
    - {name: Player, components: {PlayerManager: }}
    - name: Menu
      components:
        Canvas:
        CanvasGroup:
        CanvasGroupTransition: {enabled: false}
        MainMenuCanvas:
        MainMenu: {MainMenuCanvas: ., startButton: Start, continueButton: Continue}
      children:
        - {name: Start, components: {Button: , NewGameButton: {autoRegisterClick: true}}}
        - name: Continue
          components:
            Button: {onClick: [{call: MainMenuContinueButton.OnButtonClick, target: .}]}
            AudioSource: {clip: sounds/interface#Start}
            MainMenuContinueButton: {buttonActiveSound: ., mainMenuCanvasCanvas: Menu, mainMenuCanvas: Menu}
)");
        return On<UIManager>("Manager");
    }

    // The restart comes first because the file and the scene belong to the new world. The two
    // arguments spell one scene, as in "SignIn" and "sign_in". A failed ASSERT_TRUE leaves this
    // helper but not the test that called it.
    void EnterScene(const std::string& name, const std::string& file) {
        Restart();
        ProvideDataFile("scenes/" + file, "objects: []");
        ASSERT_TRUE(Service<Scenes>().LoadNow(name));
    }
};

TEST_F(UIManagerTest, BringsALoaderEverywhereAndAPlayerFromTheSignInSceneOn) {
    // Intro comes before sign-in and must get a loader but neither a player nor the OnStart event.
    for (const auto& [scene, file, hasPlayer] : {std::tuple("Intro", "intro", false), {"SignIn", "sign_in", true}}) {
        EnterScene(scene, file);
        // The counter is attached before the first Step, in which the manager starts; later it
        // would miss the event.
        const EventCounter starts(BuildManager().OnStart);
        Step();
        EXPECT_TRUE(SceneLoader::instance);
        EXPECT_EQ(static_cast<bool>(FindComponent<PlayerManager>()), hasPlayer);
        EXPECT_EQ(starts.count, hasPlayer ? 1 : 0);
    }
}

TEST_F(UIManagerTest, RemovesOnlyWhatItIsAskedTo) {
    EnterScene("MainMenu", "main_menu");
    UIManager& manager = BuildManager();
    GameEvents::eventSpawnMainMenuScreen.Invoke();
    GameEvents::eventSpawnInventoryCanvas.Invoke();
    GameEvents::eventSpawnIAPCanvas.Invoke();
    GameEvents::eventSpawnOtherGamesCanvas.Invoke();
    manager.DespawnInventoryCanvas();
    Step();
    EXPECT_FALSE(manager.inventoryCanvasInstance);
    // Both canvases come from the same pattern, so this catches a removal that takes the wrong
    // instance.
    EXPECT_TRUE(manager.iapCanvasInstance);

    GameEvents::eventDespawnAll.Invoke();
    Step();
    EXPECT_FALSE(manager.iapCanvasInstance || manager.mainMenu || FindComponent<PlayerManager>());
    // The general removal spares the other games canvas, though it takes the player manager with
    // it.
    EXPECT_TRUE(manager.otherGamesCanvasInstance);
}

TEST_F(UIManagerTest, TheMenuPausesARunningGameFreesThePointerAndOffersToContinue) {
    AllowErrors("Valtor");
    Make<ValtorManager>("enabled: false");
    const GameManager& game = Make<GameManager>();
    const UIManager& manager = BuildManager();
    GameEvents::eventChangeGameState.Invoke(GameState::RUNNING);
    Step();
    EXPECT_TRUE(Service<Display>().isCursorLocked);

    MainMenuButton& opener = Make<MainMenuButton>();
    // A press reported as false must do nothing.
    opener.OnMainMenuButtonDown(false);
    EXPECT_FALSE(manager.mainMenu);
    opener.OnMainMenuButtonDown(true);
    // A second request in the same frame, made by another route, must not add a second menu.
    opener.SpawnMainMenu();
    Step();
    ASSERT_EQ(FindComponents<MainMenu>().size(), 1u);
    EXPECT_EQ(game.currentGameState(), GameState::PAUSED);
    EXPECT_FALSE(Service<Display>().isCursorLocked);
    // With a game under way the menu hides its start button, and the continue button is used
    // instead.
    EXPECT_FALSE(manager.mainMenu->startButton->gameObject().activeSelf());

    manager.mainMenu->continueButton->Press();
    // Two frames after the press the canvas is hidden but the menu still exists, so it can be read
    // here. Its removal comes later and is waited for.
    Step(2);
    EXPECT_FALSE(manager.mainMenu->MainMenuCanvas->enabled());
    EXPECT_TRUE(RunUntil([&] { return !manager.mainMenu; }));
}

TEST_F(UIManagerTest, TheNewGameButtonFadesTheMenuAndStartsOneGame) {
    const EventCounter starts(GameEvents::eventStartNewGame);
    UIManager& manager = BuildManager();
    manager.SpawnMainMenu();
    manager.mainMenu->startButton->Press();
    // No step separates the press from these checks, so both effects must happen during the press.
    // A click handler registered twice would count 2.
    EXPECT_EQ(starts.count, 1);
    EXPECT_TRUE(manager.mainMenu->GetComponent<CanvasGroupTransition>()->enabled());
}

}  // namespace
}  // namespace reef
