/*
 * Sweeps the type registry and the data folder, so a new component or file is covered without a
 * new test. Components are taken through creation, copying, switching off and on, pausing,
 * destruction and quitting, each in a fresh world. Data files are sorted by folder: templates and
 * assets are loaded directly, while scenes are counted and then loaded by name.
 */
#include "engine/scene/scenes.h"
#include "support/world_test.h"

// These cover every component and every data file as they come.

namespace reef {
namespace {

class EverythingTest : public WorldTest {};

TEST_F(EverythingTest, EveryComponentSurvivesALifeWithNothingSet) {
    AllowErrors();
    int walked = 0;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (!type->makeComponent) continue;
        SCOPED_TRACE(type->name);
        Restart();
        // A Ref, since the component may destroy its own object in the first step and leave
        // nothing to copy.
        const Ref<GameObject> original = GameObject::Create("Original");
        original->AddComponent(*type);
        Step();

        // Some destroy themselves, and some their doubles.
        const Ref<GameObject> copy = original ? Instantiate(original) : nullptr;
        Step(3);
        if (copy) copy->SetActive(false);
        if (copy) copy->SetActive(true);
        world().SetPaused(true);
        world().SetPaused(false);
        RunFor(1);
        Destroy(original);
        Step();
        EXPECT_FALSE(original);
        world().AnnounceQuit();
        ++walked;
    }
    // Guards against an empty registry, with which the loop would pass without testing anything.
    EXPECT_GT(walked, 100);
}

TEST_F(EverythingTest, EveryDataFileLoads) {
    std::size_t sceneFiles = 0;
    for (const std::string& path : ListDataFiles("")) {
        if (path.starts_with("scenes/")) {
            ++sceneFiles;
        } else if (path.starts_with("templates/")) {
            EXPECT_NO_THROW(LoadTemplate(path));
        } else if (path.find('/') != std::string::npos) {
            EXPECT_NO_THROW(LoadAssetFile(path));
        }
    }

    Scenes& scenes = Service<Scenes>();
    // Equal counts show that no scene file is missing from the list of names that the loop below
    // relies on.
    EXPECT_EQ(sceneFiles, scenes.names().size());
    for (const std::string& name : scenes.names()) {
        const auto load = scenes.LoadAsync(name);
        // Held back, the load stops at kReady, so a scene is read in full without replacing the
        // current one.
        load->allowSceneActivation = false;
        Step();
        EXPECT_EQ(load->progress(), SceneLoad::kReady) << name;
    }
}

}  // namespace
}  // namespace reef
