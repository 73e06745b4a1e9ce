#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/game_object.h"

namespace reef {

/// Owns every object, and takes each component through its life cycle. Only the scene layer uses it.
class Stage {
public:
    /// The homes of top-level objects that belong to no scene.
    static constexpr int kKeptHome = -2;
    static constexpr int kTemplateHome = -3;

    /// Where new top-level objects belong.
    int activeHome = -1;

    /// An object without a parent stays dormant until it is woken.
    GameObject& MakeObject(std::string name, Transform* parent);
    Component& Attach(GameObject& object, const TypeInfo& type);
    /// All become active before the first hook runs, so that each can find the others.
    void Wake(std::span<const Ref<GameObject>> roots);
    /// Brings an object and all below it in line with their flags.
    void RefreshActivity(GameObject& object);
    void Refresh(Component& component);

    static int HomeOf(const GameObject& object) { return object.transform().root().gameObject().home; }
    static void SetHome(GameObject& root, int home) { root.home = home; }
    void Retag(GameObject& object, std::string tag);

    void StartNewcomers();
    void Run(Hook hook);
    std::size_t visitsPerFrame() const { return hooked[0].size() + hooked[1].size() + hooked[2].size(); }

    void Doom(SceneEntity& target);
    void DestroyNow(SceneEntity& target);
    void DestroyDoomed();
    /// Frees what has been destroyed. No game code may be running.
    void Bury();

    /// Oldest first. These hold destroyed and inactive ones too.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Ref<Component>>& ComponentsOf(const TypeInfo& type) { return byType[&type]; }
    std::span<const Ref<GameObject>> Tagged(std::string_view tag) const;
    /// Templates and scenes that are still loading included.
    std::vector<Ref<GameObject>> Roots() const;
    static bool IsDormant(const GameObject& root) { return root.isDormant; }

private:
    using Components = std::vector<Ref<Component>>;

    void SpreadActivity(GameObject& object, Components& affected);
    void RefreshAll(const Components& components);
    void Index(GameObject& object);
    void Index(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    void Finish(Component& component);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void RetireTree(GameObject& object);
    static bool IsDoomed(const GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<const TypeInfo*, Components> byType;
    std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> byTag;
    int lastInstanceId = 0;

    Components newcomers;
    /// For each hook of the frame; a component that leaves is replaced by null until the next pass.
    std::array<std::vector<Component*>, 3> hooked;

    std::vector<Ref<SceneEntity>> doomed;
    std::vector<std::unique_ptr<Component>> deadComponents;
    bool hasDeadObjects = false;
};

}  // namespace reef
