/*
 * Resolves a written reference to an object or to one of its components. The part before the colon
 * leads to the object: a template is loaded from its file, and any other path starts near the
 * origin and widens towards the roots. The part after the colon names the component; without it,
 * the wanted type decides. Whatever cannot be found, or is ambiguous, throws
 * std::invalid_argument.
 */
#include "engine/scene/object_finder.h"

#include <fmt/core.h>

#include "engine/base/format.h"

namespace reef {

namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
    throw std::invalid_argument(fmt::format(pattern, std::forward<Args>(args)...));
}

std::vector<GameObject*> ChildrenOf(const std::vector<GameObject*>& parents) {
    std::vector<GameObject*> children;
    for (const GameObject* parent : parents) {
        for (const Transform* child : parent->transform().children()) children.push_back(&child->gameObject());
    }
    return children;
}

/// Among `level` and all below it.
GameObject* Shallowest(std::string_view name, std::vector<GameObject*> level) {
    // One whole level is checked before the next, so a near match hides deeper ones of the same
    // name. Two on the same level throw, because neither is nearer.
    for (; !level.empty(); level = ChildrenOf(level)) {
        GameObject* match = nullptr;
        for (GameObject* object : level) {
            if (object->name != name) continue;
            if (match) Fail("two objects called \"{}\" are equally near", name);
            match = object;
        }
        if (match) return match;
    }
    return nullptr;
}

GameObject* ParentOf(const GameObject& object) {
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

SceneEntity& ObjectFinder::Find(std::string_view reference, GameObject* origin, const TypeInfo* wanted) const {
    const std::size_t colon = reference.find(':');
    const std::string_view path = reference.substr(0, colon);
    // The whole path names the template's file, so its slashes do not lead to objects inside it.
    GameObject& object = path.starts_with("templates/") ? *LoadTemplate(path) : FindObject(path, origin);

    if (colon != std::string_view::npos) {
        Component& named = ComponentCalled(object, std::string(reference.substr(colon + 1)));
        if (wanted && !named.typeInfo().IsA(*wanted)) Fail("{} is no {}", named.label(), wanted->name);
        return named;
    }
    if (!wanted) Fail("say which component is meant, as in \"{}:Type\"", path);
    if (wanted == &GameObject::StaticTypeInfo()) return object;
    const Ref<Component> component = object.GetComponent(*wanted);
    if (!component) Fail("{} has no {}", object.label(), wanted->name);
    return *component;
}

GameObject& ObjectFinder::FindObject(std::string_view path, GameObject* origin) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // These steps need an origin; without one they are looked up as ordinary names.
    if (origin && (first == "." || first == "..")) return FindBelow(path, *origin);

    GameObject* object = FindAround(first, origin);
    if (!object) Fail("there is no object \"{}\"", first);
    return slash == std::string_view::npos ? *object : FindBelow(path.substr(slash + 1), *object);
}

GameObject& ObjectFinder::FindBelow(std::string_view path, GameObject& origin) {
    GameObject* object = &origin;
    for (const std::string& step : Split(path, '/')) {
        // A named step searches every depth below the object, not just its children: "Door/Handle"
        // also finds a Handle inside a Frame inside the Door. Going up from a top-level object
        // gives null and fails.
        GameObject* next = step == "."    ? object
                           : step == ".." ? ParentOf(*object)
                                          : Shallowest(step, ChildrenOf({object}));
        if (!next) Fail("there is no \"{}\" at {}", step, object->label());
        object = next;
    }
    return *object;
}

GameObject* ObjectFinder::FindAround(std::string_view name, GameObject* origin) const {
    // Each scope is searched with everything below it before its parent is tried, so the closest
    // enclosing tree wins. The roots come last.
    for (GameObject* scope = origin; scope; scope = ParentOf(*scope)) {
        if (GameObject* match = Shallowest(name, {scope})) return match;
    }
    std::vector<GameObject*> top;
    for (const Ref<GameObject>& root : roots) top.push_back(root.Get());
    return Shallowest(name, top);
}

Component& ObjectFinder::ComponentCalled(const GameObject& object, const std::string& key) const {
    // A key recorded in `written` for this object goes before a type of the same name.
    if (const auto found = written.find({&object, key}); found != written.end()) return *found->second;
    const TypeInfo* type = TypeInfo::Find(key);
    const Ref<Component> component = type ? object.GetComponent(*type) : nullptr;
    if (!component) Fail("{} has no {}", object.label(), key);
    return *component;
}

}  // namespace reef
