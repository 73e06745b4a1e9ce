/*
 * Runs scene loads in the background and holds each one back until a monitor lets it in. Game
 * events and direct calls end up in Begin, which starts the load and hands it to Follow. A silent
 * load is monitored at once; any other raises eventShowLoadingScreen, which this loader hears
 * itself and answers with the monitor and the fade. The operation and the monitoring task are
 * shared by all loads, so a newer load takes over from the one before it.
 */
#include "game/core/scenes/scene_loader.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "game/core/events/game_events.h"
#include "game/core/scenes/scene_events.h"

namespace reef {

REGISTER(SceneLoader)

void SceneLoader::Created() {
    instance = this;
    // With the default index of 4, entering any scene from 0 to 4 restores normal speed, in case a
    // paused or slowed game led there.
    if (activeScene().buildIndex <= mainMenuSceneIndex) Clock::SetTimeScale(1);
    if (loadingCanvas) canvasGroup = loadingCanvas->GetComponent<CanvasGroup>();

    GameEvents::eventLoadNextScene.AddListener(this, &SceneLoader::LoadSceneByIndex);
    GameEvents::eventLoadLobbyScene.AddListener(this, &SceneLoader::LoadLoginScene);
    GameEvents::eventLoadMainMenuScene.AddListener(this, &SceneLoader::LoadMainMenuScene);
    // Not left to the first frame: a load that was asked for before it would be held back for ever.
    SceneEvents::eventLoadNextScene.AddListener(this, &SceneLoader::LoadSceneByIndex);
    SceneEvents::eventShowLoadingScreen.AddListener(this, &SceneLoader::OnEventShowLoadingScreen);
    SceneEvents::eventSceneLoadComplete.AddListener(this, &SceneLoader::OnEventLoadComplete);
}

// The load itself unloads the active scene. Doing so sooner would end this loader, which has yet to let the new one in.
void SceneLoader::LoadSceneByIndex(int index) {
    // Noted before the load starts, because a single load replaces the active scene.
    lastSceneIndex = activeScene().buildIndex;
    StartRoutine(Load(index, false, -1));
}

void SceneLoader::LoadSceneByIndexSilent(int index) {
    lastSceneIndex = activeScene().buildIndex;
    StartRoutine(Load(index, true, -1));
}

void SceneLoader::LoadSceneByName(const std::string& name) {
    lastSceneIndex = activeScene().buildIndex;
    StartRoutine(Load(name, false, -1));
}

void SceneLoader::LoadSceneAdditive(int index) {
    lastSceneIndex = activeScene().buildIndex;
    StartRoutine(LoadAdditive(index, false, -1));
}

Routine SceneLoader::Begin(SceneKey scene, LoadMode mode, bool silent, float delay) {
    // The loads started in this class pass -1 and so begin without a wait.
    if (!silent && delay > 0) co_await RealSeconds(delay);
    // Loads finish in order, so one that nobody follows any more must not stay held.
    if (sceneLoadOperation) sceneLoadOperation->allowSceneActivation = true;
    sceneLoadOperation = std::visit([mode](const auto& key) { return Service<Scenes>().LoadAsync(key, mode); }, scene);
    // Held until MonitorLoadingProgress sees it ready, so every path from here must lead to a
    // monitor.
    sceneLoadOperation->allowSceneActivation = false;
    Follow(silent);
}

Routine SceneLoader::ScheduleSceneLoad(int index, float delta, bool silent) {
    if (!silent && delta > 0) co_await RealSeconds(delta);
    sceneIndex = index;
    Follow(silent);
}

Routine SceneLoader::ScheduleSceneLoad(std::string name, float delta, bool silent) {
    co_await RealSeconds(delta);
    sceneName = name;
    Follow(silent);
}

void SceneLoader::Follow(bool silent) {
    if (!silent) return SceneEvents::eventShowLoadingScreen.Invoke();
    // Stopped first, so that two monitors never follow the shared operation and report its success
    // twice.
    monitoring.Stop();
    monitoring = StartRoutine(MonitorLoadingProgress(true));
}

Routine SceneLoader::MonitorLoadingProgress(bool silent) {
    // A scheduled follow can come before any load has been started.
    if (!sceneLoadOperation) co_return;
    while (!sceneLoadOperation->isDone()) {
        ShowProgress(silent);
        if (sceneLoadOperation->progress() >= SceneLoad::kReady) sceneLoadOperation->allowSceneActivation = true;
        co_await NextFrame();
    }

    if (sceneLoadOperation->hasFailed()) {
        // The engine has logged why. The old scene goes on, and the player must be able to see it.
        co_await NextFrame();
        if (loadingCanvas) loadingCanvas->SetEnabled(false);
        co_return;
    }
    eventLoadSuccess.Invoke();
    // Cleared on success only; a failed load leaves the noted index and name as they were.
    sceneIndex = -1;
    sceneName.clear();
}

void SceneLoader::ShowProgress(bool silent) {
    if (!progressImage && (silent || !progressBar)) return;
    // Moves from the true progress towards full by the frame time: halfway to ready, a frame of
    // 0.02 seconds shows 0.5 + 0.5 * 0.02 = 0.51.
    const float shown = Lerp(Clamp01(sceneLoadOperation->progress() / SceneLoad::kReady), 1.0f, Clock::realDeltaTime());
    if (progressImage) progressImage->SetFillAmount(shown);
    if (progressBar) progressBar->SetValue(shown);
}

Routine SceneLoader::ShowLoadingScreen() {
    monitoring.Stop();
    // Comes before the check for a canvas group: without a loading screen the load must still be
    // let in.
    monitoring = StartRoutine(MonitorLoadingProgress(false));
    if (!canvasGroup) co_return;

    loadingCanvas->SetEnabled(true);
    auto fade = Fade(fadeInCurve);
    co_await fade;
    canvasGroup->alpha = 1;
}

Routine SceneLoader::HideLoadingScreen() {
    if (!canvasGroup) co_return;
    auto fade = Fade(fadeOutCurve);
    co_await fade;
    canvasGroup->alpha = fadeInCurve.Evaluate(1);
    loadingCanvas->SetEnabled(false);
}

Routine SceneLoader::Fade(Curve alpha) {
    // A fadeTime of 0 skips the loop and with it the division. The curve's end is not reached
    // here, so callers set the final alpha themselves.
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Clock::realDeltaTime()) {
        canvasGroup->alpha = alpha.Evaluate(elapsed / fadeTime);
        co_await NextFrame();
    }
}

}  // namespace reef
