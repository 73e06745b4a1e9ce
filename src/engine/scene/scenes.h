#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"

namespace reef {

class GameObject;

/// A scene of assets/world.yaml.
struct Scene {
    int buildIndex = -1;
    std::string name;
};

enum class LoadMode {
    /// Replaces every loaded scene.
    Single,
    Additive,
};

/// A scene on its way in. Its progress stays at `kReady` until it may be activated.
class SceneLoad : public AsyncOperation {
public:
    static constexpr float kReady = 0.9f;

    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    /// Also for a load that has failed, or that a later one has overtaken.
    bool isDone() const override { return isDone_; }
    bool hasFailed() const { return hasFailed_; }

private:
    friend class Scenes;

    Scene scene;
    LoadMode mode = LoadMode::Single;
    std::vector<Ref<GameObject>> roots;
    float progress_ = 0;
    bool isDone_ = false;
    bool hasFailed_ = false;
};

/// Loads and unloads scenes: `Service<Scenes>()`. A bad index, name or file is logged, and what is loaded goes on.
class Scenes {
public:
    /// Raised after the new scene's components are created.
    Event<const Scene&> sceneLoaded;
    /// Raised when a scene's file cannot be built, or `Fail` is called, once the error, which is given too, is logged.
    Event<const Scene&, const std::string&> sceneFailed;

    /// The scene that was last loaded alone; build index -1 before the first.
    const Scene& activeScene() const { return active; }
    const std::vector<std::string>& names() const;

    /// The scene is read in the next frame and activated at the start of a later one. A single load overtakes
    /// those that are still pending.
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads at once, for the first scene and for tests; not from within a frame. Returns whether it worked.
    bool LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Destroys a scene's objects at the end of the frame, unless it is the only one loaded.
    void Unload(int buildIndex);
    /// For a scene that was built but cannot be played after all: that of the home, or the active one for an object
    /// that belongs to no scene.
    void Fail(int home, const std::string& error);
    /// Makes it a top-level object of the first loaded scene, to end with that: undoes `KeepAcrossScenes`.
    void MoveToFirstScene(GameObject& object) const;

    /// The world calls this at the start of each frame.
    void AdvanceLoads();

private:
    std::shared_ptr<SceneLoad> Refuse(const std::string& reason);
    void Advance(SceneLoad& load);
    void Build(SceneLoad& load);
    void Activate(SceneLoad& load);

    Scene active;
    std::vector<int> loaded;
    std::deque<std::shared_ptr<SceneLoad>> pending;
};

}  // namespace reef
