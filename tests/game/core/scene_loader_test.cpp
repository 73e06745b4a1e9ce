/*
 * Drives the scene loader through global events and through its own methods, then checks the
 * active scene, the loading canvas and the clock. The fixture gives three scene files the loader's
 * template and starts in SignIn, so an instance is there before a test body runs. Loads and fades
 * move on as Step or RunFor passes time, and the checks sit between those calls.
 */
#include "game/core/scenes/scene_loader.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"
#include "game/core/scenes/progress_bar.h"
#include "support/world_test.h"

namespace reef {
namespace {

class SceneLoaderTest : public WorldTest {
protected:
    SceneLoaderTest() {
        for (const char* scene : {"scenes/sign_in", "scenes/main_menu", "scenes/ocean"})
            ProvideDataFile(scene, "objects: [{template: templates/services/scene_loader}]");
        // Intro holds one plain object and no loader, so finding "Extra" proves that the additive
        // load brought its contents in.
        ProvideDataFile("scenes/intro", "objects: [{name: Extra}]");
        Service<Scenes>().LoadNow("SignIn");
    }

    static SceneLoader& loader() { return *SceneLoader::instance; }
};

TEST_F(SceneLoaderTest, LoadsBehindItsScreenWhilePausedAndOnlyAMenuEndsThePause) {
    Clock::SetTimeScale(0);
    GameEvents::eventLoadNextScene.Invoke(5);
    EXPECT_TRUE(loader().loadingCanvas->enabled());
    EXPECT_EQ(loader().lastSceneIndex, 3);
    Step(4);
    EXPECT_EQ(loader().activeScene().name, "Ocean");
    EXPECT_FALSE(loader().loadingCanvas->enabled());
    // Loading Ocean must leave the pause alone. The main menu load below sets the scale back to 1.
    EXPECT_EQ(Clock::timeScale(), 0);

    GameEvents::eventLoadMainMenuScene.Invoke();
    Step(4);
    EXPECT_EQ(loader().activeScene().name, "MainMenu");
    EXPECT_EQ(Clock::timeScale(), 1);
}

TEST_F(SceneLoaderTest, AnAdditiveLoadReportsSuccessAndFadesInRealTime) {
    Clock::SetTimeScale(0);
    EventCounter successes(loader().eventLoadSuccess);
    loader().fadeTime = 2;
    ReadText("[[0, 0], [1, 1]]", ValueOf(loader().fadeInCurve));
    loader().LoadSceneAdditive("Intro");
    RunFor(1);
    EXPECT_TRUE(FindObjectNamed("Extra"));
    EXPECT_EQ(successes.count, 1);
    EXPECT_EQ(loader().sceneIndex, -1);
    // On a straight curve, 1 second of a 2 second fade gives 1 / 2 = 0.5, with the tolerance for
    // whole frames. The scale is 0, so game time could not have moved it.
    EXPECT_NEAR(On<CanvasGroup>("Loading Screen").alpha, 0.5f, 0.03f);
    EXPECT_EQ(On<ProgressBar>("Loading Meter").loadingProgressValue->text, "100%");

    // 1 + 1.1 seconds outlast the fade in before the fade out begins.
    RunFor(1.1f);
    loader().OnHideLoadingScreen();
    RunFor(2.1f);
    EXPECT_FALSE(loader().loadingCanvas->enabled());
}

TEST_F(SceneLoaderTest, AFailedLoadIsNoSuccessAndUncoversTheOldScene) {
    AllowErrors("There is no scene");
    EventCounter successes(loader().eventLoadSuccess);
    loader().LoadSceneByName("Nowhere");
    RunFor(1);
    EXPECT_EQ(successes.count, 0);
    EXPECT_FALSE(loader().loadingCanvas->enabled());
}

TEST_F(SceneLoaderTest, AScheduledLoadLetsAHeldSceneInAfterItsDelay) {
    loader().sceneLoadOperation = Service<Scenes>().LoadAsync("Ocean");
    // The load is held here, so the scheduled routine has to release it.
    loader().sceneLoadOperation->allowSceneActivation = false;
    loader().StartRoutine(loader().ScheduleSceneLoad(5, 1, false));
    RunFor(0.9f);
    EXPECT_EQ(loader().activeScene().name, "SignIn");
    RunFor(0.3f);
    EXPECT_EQ(loader().activeScene().name, "Ocean");
}

}  // namespace
}  // namespace reef
