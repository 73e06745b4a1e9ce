/*
 * Turns changes to the tree into hook calls. `SpreadActivity()` first settles the flags of a whole
 * subtree, and `Refresh()` then calls the hooks of each component it gathered. A component that
 * goes live waits in `newcomers` until `StartNewcomers()` starts it and lists it for `Run()`.
 * Destruction has steps too: `Doom()` queues, `DestroyDoomed()` ends, and `Bury()` frees the
 * memory. Since a hook may add, move or destroy objects, loops that call hooks go by index or over
 * refs and check each entry again.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include <fmt/core.h>

namespace reef {

namespace {

// Indexed by the same number as `hooked`, so the order must be that of the first three values of
// `Hook`.
constexpr void (Component::*kFrameHooks[])() = {&Component::PhysicsStep, &Component::Update, &Component::LateUpdate};

void Call(Component& component, void (Component::*hook)()) {
    Guarded(component, [&] { (component.*hook)(); });
}

// `hooks` has one bit per hook: a hook with the value 2 is tested with the mask 4.
bool Overrides(const Component& component, Hook hook) {
    return (component.typeInfo().hooks >> static_cast<int>(hook) & 1) != 0;
}

/// The dead are dropped only when the list is full, and then there is room for as many again as are left.
template <class T>
void Append(std::vector<Ref<T>>& list, T& entry) {
    // A full list of 8 with 3 dead keeps 5 in their order and gets room for 10, so the next sweep
    // is at least 5 additions away.
    if (list.size() == list.capacity()) {
        std::erase(list, nullptr);
        list.reserve(2 * list.size());
    }
    list.emplace_back(entry);
}

}  // namespace

// Calls no lifecycle hook and lists the object nowhere: that waits until `SpreadActivity()` first
// finds it active.
GameObject& Stage::MakeObject(std::string name, Transform* parent) {
    GameObject& object = *objects_.emplace_back(new GameObject());
    object.name = std::move(name);
    object.instanceId_ = ++lastInstanceId;
    object.home = activeHome;
    object.isDormant = !parent;
    object.transform().Attach(parent);
    return object;
}

Component& Stage::Attach(GameObject& object, const TypeInfo& type) {
    if (!type.makeComponent) throw std::invalid_argument(fmt::format("{} cannot be added to an object", type.name));
    Component& component = *object.components_.emplace_back(type.makeComponent());
    component.object = &object;
    component.objectTransform = &object.transform();
    if (Overrides(component, Hook::TransformMoved)) object.transform().watchers.push_back(&component);
    // On an object not yet listed, the component is left to `Index(GameObject&)`, which takes all
    // of them at once; indexing here too would list it twice.
    if (object.isListed) Index(component);
    return component;
}

void Stage::Wake(std::span<const Ref<GameObject>> roots) {
    Components affected;
    for (const Ref<GameObject>& root : roots) {
        if (!root) continue;
        root->isDormant = false;
        SpreadActivity(*root, affected);
    }
    RefreshAll(affected);
}

void Stage::RefreshActivity(GameObject& object) {
    Components affected;
    SpreadActivity(object, affected);
    RefreshAll(affected);
}

void Stage::SpreadActivity(GameObject& object, Components& affected) {
    const Transform* parent = object.transform().parent_;
    const bool active = object.activeSelf_ && !object.isDormant && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged flag ends the descent, since whatever lies below depends on it and on flags of
    // its own. For the same reason the new flag must be stored before the children are visited.
    if (active == object.activeInHierarchy_) return;

    object.activeInHierarchy_ = active;
    // Happens once per object. Switching off does not take it out of the lists again.
    if (!object.isListed) Index(object);
    for (const auto& component : object.components_) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (Transform* child : object.transform().children()) SpreadActivity(child->gameObject(), affected);
}

void Stage::RefreshAll(const Components& components) {
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
}

// Any hook may change any flag, so each step looks at them afresh.
void Stage::Refresh(Component& component) {
    const GameObject& object = component.gameObject();
    // A disabled component gets `Created()` as well; only the object has to be active. The flag is
    // set before the call, so a hook that leads back here cannot cause a second one.
    if (object.activeInHierarchy_ && !component.wasCreated && !component.isDying) {
        component.wasCreated = true;
        Call(component, &Component::Created);
    }

    const bool live = object.activeInHierarchy_ && component.enabled_ && !component.isDying;
    if (live == component.isLive) return;
    component.isLive = live;
    if (!live) {
        Delist(component);
    } else if (component.wasStarted) {
        Enlist(component);
    } else {
        // Switched off and on again before its start, a component stands here twice;
        // `StartNewcomers()` passes over the second entry because of `wasStarted`.
        newcomers.emplace_back(component);
    }
    Call(component, live ? &Component::Enabled : &Component::Disabled);
}

void Stage::Index(GameObject& object) {
    object.isListed = true;
    if (!object.tag_.empty()) Append(byTag[object.tag_], object);
    for (const auto& component : object.components_) Index(*component);
}

void Stage::Index(Component& component) {
    // Filed under its own type and every base, so that a search for a base type finds it too.
    for (const TypeInfo* type = &component.typeInfo(); type; type = type->base) Append(byType[type], component);
}

void Stage::Retag(GameObject& object, std::string tag) {
    // An object not yet listed just stores the tag, and `Index()` files it later. A listed one
    // must leave the old list before `tag_` changes, as that is the key to it.
    if (object.isListed) {
        std::erase(byTag[object.tag_], &object);
        Append(byTag[tag], object);
    }
    object.tag_ = std::move(tag);
}

std::span<const Ref<GameObject>> Stage::Tagged(std::string_view tag) const {
    const auto found = byTag.find(tag);
    // The span looks into the list itself, so it must not be kept while objects may be tagged or
    // listed.
    return found == byTag.end() ? std::span<const Ref<GameObject>>() : found->second;
}

std::vector<Ref<GameObject>> Stage::Roots() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : objects_) {
        if (!object->transform().parent_ && !object->transform().isDying) roots.emplace_back(*object);
    }
    return roots;
}

void Stage::Enlist(Component& component) {
    for (std::size_t hook = 0; hook < hooked.size(); ++hook) {
        if (!Overrides(component, static_cast<Hook>(hook))) continue;
        // The slot lets `Delist()` find the entry without a search.
        component.hookSlots[hook] = static_cast<int>(hooked[hook].size());
        hooked[hook].push_back(&component);
    }
}

void Stage::Delist(Component& component) {
    for (std::size_t hook = 0; hook < hooked.size(); ++hook) {
        const int slot = std::exchange(component.hookSlots[hook], -1);
        // Erasing instead would shift the slots of all that follow, and make a running `Run()`
        // skip one.
        if (slot >= 0) hooked[hook][slot] = nullptr;
    }
}

void Stage::StartNewcomers() {
    // By index, since those that start may bring in more.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        if (!component || !component->isLive || component->wasStarted || IsDoomed(component->gameObject())) continue;
        component->wasStarted = true;
        // Listed before `Started()`, so that a component that disables itself there is taken out
        // again by `Delist()`.
        Enlist(*component);
        Call(*component, &Component::Started);
    }
    // One that was doomed may yet be rescued.
    std::erase_if(newcomers, [](const Ref<Component>& each) { return !each || !each->isLive || each->wasStarted; });
}

void Stage::Run(Hook hook) {
    const auto which = static_cast<std::size_t>(hook);
    std::vector<Component*>& components = hooked[which];
    // The gaps close before the pass, never during it: from A, null, C the list becomes A, C, and
    // the slot of C goes from 2 to 1.
    if (std::erase(components, nullptr) > 0) {
        for (int slot = 0; Component * component : components) component->hookSlots[which] = slot++;
    }
    // The count is fixed at the start: what is enlisted during the pass has its first turn in the
    // next one.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]) Call(*components[i], kFrameHooks[which]);
    }
}

// Looks up the tree each time, so moving an object out from under a doomed parent is enough to
// rescue it.
bool Stage::IsDoomed(const GameObject& object) {
    const Transform* parent = object.transform().parent_;
    return object.isDoomed || (parent && IsDoomed(parent->gameObject()));
}

void Stage::Doom(SceneEntity& target) {
    if (&target == &target.gameObject()) target.gameObject().isDoomed = true;
    doomed.emplace_back(target);
}

void Stage::DestroyDoomed() {
    // By index, since the dying may doom others.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (SceneEntity* target = doomed[i].Get()) DestroyNow(*target);
    }
    doomed.clear();
}

void Stage::DestroyNow(SceneEntity& target) {
    // An object cannot do without its transform, so destroying that ends the whole object.
    if (&target == &target.gameObject() || &target == &target.transform()) {
        DestroyObject(target.gameObject());
    } else {
        DestroyComponent(static_cast<Component&>(target));
    }
}

void Stage::Finish(Component& component) {
    if (std::exchange(component.isDying, true)) return;
    component.StopAllRoutines();
    // With `isDying` set, this can only take the component out of its lists and call `Disabled()`,
    // if it was live.
    Refresh(component);
    if (component.wasCreated) Call(component, &Component::Destroyed);
}

// Going dormant first disables the whole tree before any `Destroyed()` runs.
void Stage::DestroyObject(GameObject& object) {
    object.isDormant = true;
    RefreshActivity(object);
    // Hooks may move objects out of the tree, which rescues them, and others into it, which then have to end too.
    for (bool hasFinishedAny = true; std::exchange(hasFinishedAny, false);) {
        // Repeats until a pass finishes nothing. The list is a snapshot, hence the fresh look at
        // `IsChildOf()` for each entry.
        for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
            if (!component || component->isDying || !component->transform().IsChildOf(object.transform())) continue;
            Finish(*component);
            hasFinishedAny = true;
        }
    }
    object.transform().Attach(nullptr);
    RetireTree(object);
    hasDeadObjects = true;
}

void Stage::DestroyComponent(Component& component) {
    Finish(component);
    component.Retire();
    // The transform holds plain pointers, which would outlive the component.
    std::erase(component.transform().watchers, &component);
    auto& siblings = component.gameObject().components_;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // `Destroyed()` may have destroyed this same component again; that inner call has then moved
    // it already.
    if (owner == siblings.end()) return;
    // Kept until `Bury()`, since one of its own methods may still be running.
    deadComponents.push_back(std::move(*owner));
    siblings.erase(owner);
}

void Stage::RetireTree(GameObject& object) {
    for (Transform* child : object.transform().children()) RetireTree(child->gameObject());
    for (const auto& component : object.components_) {
        component->isDying = true;
        component->Retire();
    }
    object.Retire();
}

void Stage::Bury() {
    deadComponents.clear();
    if (!std::exchange(hasDeadObjects, false)) return;
    // `Retire()` is what makes a handle resolve to nothing, so this finds just the objects that
    // `RetireTree()` has been through.
    std::erase_if(objects_, [](const auto& object) { return !Entity::Resolve(object->handle()); });
}

}  // namespace reef
