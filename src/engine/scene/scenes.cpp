/*
 * Takes scenes from request to play through a queue of pending loads. A load moves in two steps,
 * first building its objects, then waking them, and only the front of the queue moves, by one step
 * a frame. A single load replaces what is there at its second step, so the old scene plays on
 * until then and survives a failed build. The list of loaded scenes, the active scene and the
 * stage's active home have to change together.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/scene/data_library.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/scene/tree_builder.h"

namespace reef {

namespace {

/// "MainMenu" is kept in "scenes/main_menu".
std::string FileOf(std::string_view sceneName) {
    std::string path = "scenes/";
    for (const char& letter : sceneName) {
        // Each capital but the first gets its own underscore, so "UIRoom" becomes
        // "scenes/u_i_room".
        if (letter >= 'A' && letter <= 'Z' && &letter != sceneName.data()) path += '_';
        path += letter;
    }
    return ToLower(path);
}

/// That includes what the dying make on their way out.
void DestroyAllButTheKept() {
    // Passes repeat until one destroys nothing, since a dying object can create new roots.
    for (bool hasDestroyedAny = true; std::exchange(hasDestroyedAny, false);) {
        for (const Ref<GameObject>& root : RootObjects()) {
            if (!root || Stage::HomeOf(*root) == Stage::kKeptHome) continue;
            DestroyNow(root);
            // Only a root that is really gone counts, or one that survives would keep the loop
            // going forever.
            hasDestroyedAny |= !root;
        }
    }
}

}  // namespace

const std::vector<std::string>& Scenes::names() const { return Service<DataLibrary>().catalogue().scenes; }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    // Checked before anything else, so that a refused request overtakes no pending load.
    if (buildIndex < 0 || buildIndex >= std::ssize(names()))
        return Refuse(fmt::format("There is no scene with build index {}", buildIndex));
    if (mode == LoadMode::Single) {
        // They stay in the queue, marked as done but not as failed, until AdvanceLoads drops them
        // with any objects they have built.
        for (const auto& overtaken : pending) overtaken->isDone_ = true;
    }
    const auto load = std::make_shared<SceneLoad>();
    load->scene = {buildIndex, names()[buildIndex]};
    load->mode = mode;
    return pending.emplace_back(load);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    const auto found = std::ranges::find(names(), name);
    if (found == names().end()) return Refuse(fmt::format("There is no scene called \"{}\"", name));
    return LoadAsync(static_cast<int>(found - names().begin()), mode);
}

bool Scenes::LoadNow(std::string_view name, LoadMode mode) {
    // The first step builds and the second activates; a refused load is done already and skips the
    // loop. A finished one stays queued until AdvanceLoads removes it.
    const std::shared_ptr<SceneLoad> load = LoadAsync(name, mode);
    while (!load->isDone()) Advance(*load);
    return !load->hasFailed();
}

void Scenes::Unload(int buildIndex) {
    // The comparison also holds for an empty list and for one scene loaded several times, as in
    // {2, 2}. Otherwise erase removes every copy of the index, and gives 0 if the scene was not
    // loaded.
    if (std::ranges::count(loaded, buildIndex) == std::ssize(loaded) || std::erase(loaded, buildIndex) == 0) return;
    for (const Ref<GameObject>& root : RootObjects()) {
        if (Stage::HomeOf(*root) == buildIndex) Destroy(root);
    }
    if (active.buildIndex != buildIndex) return;
    active = {loaded.front(), names()[loaded.front()]};
    Service<Stage>().activeHome = active.buildIndex;
}

void Scenes::MoveToFirstScene(GameObject& object) const {
    object.transform().SetParent(nullptr);
    Stage::SetHome(object, loaded.empty() ? active.buildIndex : loaded.front());
}

void Scenes::Fail(int home, const std::string& error) {
    // A home that is no build index falls back to the active scene.
    const Scene scene = home >= 0 && home < std::ssize(names()) ? Scene{home, names()[home]} : active;
    sceneFailed.Invoke(scene, error);
}

void Scenes::AdvanceLoads() {
    // Loads finish in the order in which they were asked for.
    while (!pending.empty() && pending.front()->isDone()) {
        // Only an overtaken load can still hold roots here, because activation takes them out.
        for (const Ref<GameObject>& unused : pending.front()->roots) DestroyNow(unused);
        pending.pop_front();
    }
    // A load whose activation is held back also holds up the additive loads behind it.
    if (!pending.empty()) Advance(*pending.front());
}

std::shared_ptr<SceneLoad> Scenes::Refuse(const std::string& reason) {
    Log::Error("{}", reason);
    auto load = std::make_shared<SceneLoad>();
    load->isDone_ = load->hasFailed_ = true;
    return load;
}

void Scenes::Advance(SceneLoad& load) {
    if (load.progress_ < SceneLoad::kReady) {
        Build(load);
    } else if (load.allowSceneActivation) {
        Activate(load);
    }
}

void Scenes::Build(SceneLoad& load) {
    try {
        load.roots =
            TreeBuilder(load.scene.buildIndex).BuildScene(Service<DataLibrary>().File(FileOf(load.scene.name)));
        load.progress_ = SceneLoad::kReady;
    } catch (const DataError& failure) {
        Log::Error("{}", failure.what());
        load.isDone_ = load.hasFailed_ = true;
        sceneFailed.Invoke(load.scene, failure.what());
    }
}

void Scenes::Activate(SceneLoad& load) {
    Stage& stage = Service<Stage>();
    // Taken out of the load, or AdvanceLoads would destroy the roots of the scene now playing.
    const std::vector<Ref<GameObject>> roots = std::exchange(load.roots, {});
    if (load.mode == LoadMode::Single) {
        DestroyAllButTheKept();
        // Freed before the next scene wakes, so that the two are never held at once: each has a whole sea.
        Service<Scheduler>().Sweep();
        // Comes after the sweep, because the scheduler's tasks must be freed before their owners.
        stage.Bury();
        loaded.clear();
        active = load.scene;
        stage.activeHome = active.buildIndex;
    }
    loaded.push_back(load.scene.buildIndex);
    load.progress_ = 1;
    // Set before waking, so that components and listeners already find the load finished and the
    // new scene listed.
    load.isDone_ = true;
    stage.Wake(roots);
    sceneLoaded.Invoke(load.scene);
}

}  // namespace reef
