#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace reef {

/// A named thing in the world: a transform and any number of components.
class GameObject final : public SceneEntity {
public:
    std::string name;

    /// A new, active object at its parent's origin.
    static GameObject& Create(std::string name, Ref<Transform> parent = nullptr);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    int layer() const { return layer_; }
    void SetLayer(int layer);
    /// Unique in the world, and the same in every run from the same seed.
    int instanceId() const { return instanceId_; }
    std::string label() const override;

    bool activeSelf() const { return activeSelf_; }
    /// It and all above it are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Makes it a top-level object that outlives scene loads, with all below it.
    void KeepAcrossScenes();

    /// `setUp` runs before any hook of the new component.
    template <DescribedClass T, class SetUp>
    T& AddComponent(SetUp setUp) {
        auto& component = static_cast<T&>(Attach(T::StaticTypeInfo()));
        setUp(component);
        Wake(component);
        return component;
    }
    template <DescribedClass T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(T::StaticTypeInfo()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// In the order in which they were added, the transform first. Do not hold on to it across game code.
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Calls `action` for each component that implements `Listener`, enabled or not, guarded as a hook is.
    template <class Listener, class Action>
    void Notify(Action action) const {
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_;) {
            Component& component = *components_[i];
            if (auto* listener = dynamic_cast<Listener*>(&component)) Guarded(component, [&] { action(*listener); });
            // When a listener has destroyed itself, the next has moved up into its place.
            if (i < components_.size() && components_[i].get() == &component) ++i;
        }
    }

    DESCRIBE(GameObject, STATE(name), PROPERTIES(tag, layer, activeSelf, activeInHierarchy, transform),
             OPERATIONS(SetActive))

private:
    friend class Stage;
    friend class Transform;

    GameObject();
    Component& Attach(const TypeInfo& type);
    void Wake(Component& component);

    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_;
    int layer_ = 0;
    int instanceId_ = 0;
    /// For a top-level object, the build index of its scene or one of the stage's special homes.
    int home = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    /// A template, or an object that is still being built: it is not active whatever its flags say.
    bool isDormant = false;
    bool isListed = false;
    bool isDoomed = false;
};

/// Destroys an object with all below it, or one component, at the end of the frame; with a delay, at the
/// end of the frame in which that much scaled time has passed. Empty references and templates are left alone.
void Destroy(Ref<SceneEntity> target, float delay = 0);
void DestroyNow(Ref<SceneEntity> target);

/// Where a copy goes. Without a position or rotation, which are the world's, it keeps the original's local ones.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Copies a template or a live object with all below it; references into the copied tree follow the copy.
/// `setUp` runs before any hook of the copy. Gives the counterpart of `original`.
SceneEntity& CopyTree(const SceneEntity& original, const Placement& placement,
                      const std::function<void(SceneEntity&)>& setUp = {});

/// `Instantiate(prefab, {.position = p})`. The copy's name ends in "(Clone)". Throws for an empty original.
template <class T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return static_cast<T&>(CopyTree(*original, placement));
}

template <class T, class SetUp>
Ref<T> Instantiate(Ref<T> original, const Placement& placement, SetUp setUp) {
    return static_cast<T&>(CopyTree(*original, placement, [&](SceneEntity& copy) { setUp(static_cast<T&>(copy)); }));
}

/// The dormant object of a file such as "templates/ui/dialog", to instantiate. Throws a `DataError`.
Ref<GameObject> LoadTemplate(std::string_view path);

// Searches of the whole world see active objects only, oldest first.

Ref<GameObject> FindObjectNamed(std::string_view name);
Ref<GameObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag);
Ref<Component> FindComponent(const TypeInfo& type);
std::vector<Ref<Component>> FindComponents(const TypeInfo& type);
/// Active or not, but no templates.
std::vector<Ref<GameObject>> RootObjects();

template <DescribedClass T>
Ref<T> FindComponent() {
    return static_cast<T*>(FindComponent(T::StaticTypeInfo()).Get());
}

template <DescribedClass T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (Ref<Component> component : FindComponents(T::StaticTypeInfo()))
        found.push_back(static_cast<T*>(component.Get()));
    return found;
}

}  // namespace reef
