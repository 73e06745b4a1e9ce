#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace reef {

class Canvas;
class CanvasGroup;
class Image;
class Slider;

/// Moves the game to another scene behind a loading screen, in real time. It ends with its own scene.
class SceneLoader : public Component {
public:
    /// A build index or a name.
    using SceneKey = std::variant<int, std::string>;

    /// The newest one.
    static inline Ref<SceneLoader> instance;

    int loginSceneIndex = 3;
    int mainMenuSceneIndex = 4;
    /// Enabled while it shows, and faded by the `CanvasGroup` beside it.
    Ref<Canvas> loadingCanvas;
    float fadeTime = 1;
    Curve fadeInCurve;
    Curve fadeOutCurve;
    Ref<Slider> progressBar;
    Ref<Image> progressImage;
    float sceneLoadDelay = 1;
    /// Only for a load that the loader outlives, such as an additive one.
    Event<> eventLoadSuccess;
    Event<> eventLoadFail;

    /// These two are noted by a scheduled load, until it is done.
    int sceneIndex = 0;
    std::string sceneName;
    /// Of the scene that was active when the last load was asked for.
    int lastSceneIndex = 0;
    std::shared_ptr<SceneLoad> sceneLoadOperation;
    float loadProgress = 0;

    const Scene& activeScene() const { return Service<Scenes>().activeScene(); }

    void LoadLoginScene() { LoadSceneByIndex(loginSceneIndex); }
    void LoadMainMenuScene() { LoadSceneByIndex(mainMenuSceneIndex); }
    void LoadSceneByIndex(int index);
    /// Without the loading screen.
    void LoadSceneByIndexSilent(int index);
    void LoadSceneByName(const std::string& name);
    void LoadSceneAdditive(int index);
    void LoadSceneAdditive(const std::string& name) { StartRoutine(LoadAdditive(name, false, -1)); }

    Routine Load(SceneKey scene, bool silent, float delay) { return Begin(scene, LoadMode::Single, silent, delay); }
    Routine LoadAdditive(SceneKey scene, bool silent, float delay) {
        return Begin(scene, LoadMode::Additive, silent, delay);
    }
    /// These start no load: after `delta` seconds they follow the one in `sceneLoadOperation`.
    Routine ScheduleSceneLoad(int index, float delta, bool silent);
    Routine ScheduleSceneLoad(std::string name, float delta, bool silent);

    void OnEventShowLoadingScreen() { StartRoutine(ShowLoadingScreen()); }
    void OnHideLoadingScreen() { StartRoutine(HideLoadingScreen()); }
    void OnEventLoadComplete() { eventLoadSuccess.Invoke(); }
    void SelfDestruct() { Destroy(gameObject()); }

    DESCRIBE(SceneLoader,
             FIELDS(loginSceneIndex, mainMenuSceneIndex, loadingCanvas, fadeTime, fadeInCurve, fadeOutCurve,
                    progressBar, progressImage, sceneLoadDelay, eventLoadSuccess, eventLoadFail),
             AT_LEAST(loginSceneIndex, 0), AT_LEAST(mainMenuSceneIndex, 0), AT_LEAST(fadeTime, 0),
             STATE(sceneIndex, sceneName, lastSceneIndex, loadProgress),
             OPERATIONS(LoadLoginScene, LoadMainMenuScene, LoadSceneByIndex, LoadSceneByIndexSilent, LoadSceneByName,
                        OnEventShowLoadingScreen, OnHideLoadingScreen, OnEventLoadComplete, SelfDestruct),
             OVERLOAD(LoadSceneAdditive, int), OVERLOAD(LoadSceneAdditive, const std::string&),
             AT_LEAST(sceneLoadDelay, 0))

private:
    void Created() override;

    Routine Begin(SceneKey scene, LoadMode mode, bool silent, float delay);
    void Follow(bool silent);
    Routine MonitorLoadingProgress(bool silent);
    void ShowProgress(bool silent);
    Routine ShowLoadingScreen();
    Routine HideLoadingScreen();
    Routine Fade(Curve alpha);

    Ref<CanvasGroup> canvasGroup;
    Task monitoring;
};

}  // namespace reef
