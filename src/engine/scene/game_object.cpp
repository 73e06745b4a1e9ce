/*
 * Carries out what game code asks of an object and hands most work on shared state to the stage
 * service. Creation and adding a component take two steps, making or attaching first and waking
 * second, which leaves room for set-up in between. Destruction is checked against empty references
 * and templates before the stage hears of it. The searches take the stage's own lists and filter
 * them, most of them by activity in the hierarchy.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/service.h"
#include "engine/scene/stage.h"

namespace reef {

REGISTER(GameObject)

namespace {

// For a component its object decides; whether the component itself is enabled plays no part.
template <class T>
bool IsActive(const Ref<T>& entity) {
    return entity && entity->gameObject().activeInHierarchy();
}

template <class T>
Ref<T> FirstActive(std::span<const Ref<T>> candidates) {
    const auto found = std::ranges::find_if(candidates, IsActive<T>);
    return found == candidates.end() ? nullptr : *found;
}

template <class T>
std::vector<Ref<T>> AllActive(std::span<const Ref<T>> candidates) {
    std::vector<Ref<T>> active;
    std::ranges::copy_if(candidates, std::back_inserter(active), IsActive<T>);
    return active;
}

// The home is looked up through the target's object, so a component of a template is refused just
// as the template is.
bool MayBeDestroyed(const Ref<SceneEntity>& target) {
    return target && Stage::HomeOf(target->gameObject()) != Stage::kTemplateHome;
}

}  // namespace

// The transform does not come through Attach, so its links to the object and to itself are set by
// hand. It goes in first, which keeps it at the front of the component list.
GameObject::GameObject() {
    auto* transform = new Transform();
    components_.emplace_back(transform);
    object = transform->object = this;
    objectTransform = transform->objectTransform = transform;
}

GameObject& GameObject::Create(std::string name, Ref<Transform> parent) {
    const Ref<GameObject> object = Service<Stage>().MakeObject(std::move(name), parent.Get());
    Service<Stage>().Wake({&object, 1});
    return *object;
}

void GameObject::SetTag(std::string tag) { Service<Stage>().Retag(*this, std::move(tag)); }

void GameObject::SetLayer(int layer) {
    // The new layer is stored before any hook runs, so HierarchyChanged already sees it.
    if (std::exchange(layer_, layer) == layer) return;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component && component->wasCreated) Guarded(*component, [&] { component->HierarchyChanged(); });
    }
}

std::string GameObject::label() const { return fmt::format("\"{}\"", name); }

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Service<Stage>().RefreshActivity(*this);
}

void GameObject::KeepAcrossScenes() {
    // The home counts for a top-level object, so the object leaves its parent first.
    transform().SetParent(nullptr);
    home = Stage::kKeptHome;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    Wake(component);
    return component;
}

Component& GameObject::Attach(const TypeInfo& type) { return Service<Stage>().Attach(*this, type); }
void GameObject::Wake(Component& component) { Service<Stage>().Refresh(component); }

void Destroy(Ref<SceneEntity> target, float delay) {
    if (!MayBeDestroyed(target)) return;
    if (delay > 0) {
        // When the time is up, Destroy runs again with no delay and repeats the check on the
        // target.
        target->transform().CallAfter(delay, [target] { Destroy(target); });
    } else {
        Service<Stage>().Doom(*target);
    }
}

void DestroyNow(Ref<SceneEntity> target) {
    if (MayBeDestroyed(target)) Service<Stage>().DestroyNow(*target);
}

Ref<GameObject> FindObjectNamed(std::string_view name) {
    for (const auto& object : Service<Stage>().objects()) {
        if (object->activeInHierarchy() && object->name == name) return *object;
    }
    return nullptr;
}

Ref<GameObject> FindObjectWithTag(std::string_view tag) { return FirstActive(Service<Stage>().Tagged(tag)); }
std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag) {
    return AllActive(Service<Stage>().Tagged(tag));
}
Ref<Component> FindComponent(const TypeInfo& type) {
    return FirstActive<Component>(Service<Stage>().ComponentsOf(type));
}

std::vector<Ref<Component>> FindComponents(const TypeInfo& type) {
    return AllActive<Component>(Service<Stage>().ComponentsOf(type));
}

std::vector<Ref<GameObject>> RootObjects() {
    std::vector<Ref<GameObject>> roots = Service<Stage>().Roots();
    // Inactive roots stay in the list; only dormant ones are dropped.
    std::erase_if(roots, [](const Ref<GameObject>& root) { return Stage::IsDormant(*root); });
    return roots;
}

}  // namespace reef
