/*
 * Finds the objects, types and field values that a script names. FieldPath::Parse cuts a word into
 * a type, an optional object and fields; Find then picks the root entity through RootOf, which
 * uses ObjectsNamed for a named object, and follows the fields from there. No result is kept here,
 * so each call searches the scene again.
 */
#include "app/playtest/lookup.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/playtest/script.h"
#include "engine/base/format.h"
#include "engine/scene/inspect.h"

namespace reef::playtest {
namespace {

/// `names` are those still to be met on the way down, the outermost first.
void Collect(Transform& at, Words names, std::vector<Ref<GameObject>>& found) {
    // A level that does not match passes the names on unchanged, so `Panel/Name` also finds a Name
    // in a Box in a Panel. `names` is a copy, so a match here leaves the siblings' search alone.
    if (at.gameObject().name == names.front()) {
        if (names.size() == 1) {
            found.push_back(at.gameObject());
        } else {
            names = names.subspan(1);
        }
    }
    for (Transform* child : at.children()) Collect(*child, names, found);
}

Ref<SceneEntity> OnOrBelow(const Transform& at, const TypeInfo& type) {
    // A GameObject is no component, so GetComponent could not find it.
    if (&type == &GameObject::StaticTypeInfo()) return at.gameObject();
    if (const Ref<Component> own = at.GetComponent(type)) return own;
    for (const Transform* child : at.children()) {
        if (const Ref<SceneEntity> found = OnOrBelow(*child, type)) return found;
    }
    return nullptr;
}

SceneEntity& RootOf(const FieldPath& path) {
    if (path.object.empty()) {
        if (const Ref<Component> first = FindComponent(*path.type)) return *first;
        throw NotYet(fmt::format("there is no active {}", path.type->name));
    }
    // Unlike the search by type alone, this accepts inactive objects, after the active ones.
    for (const Ref<GameObject>& object : ObjectsNamed(path.object)) {
        if (const Ref<SceneEntity> found = OnOrBelow(object->transform(), *path.type)) return *found;
    }
    throw NotYet(fmt::format("there is no \"{}\" with a {}", path.object, path.type->name));
}

}  // namespace

std::vector<Ref<GameObject>> ObjectsNamed(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    std::vector<Ref<GameObject>> found;
    for (const Ref<GameObject>& root : RootObjects()) Collect(root->transform(), names, found);
    // Stable, so that objects keep the order in which they were found within both halves.
    std::ranges::stable_partition(found, [](const Ref<GameObject>& object) { return object->activeInHierarchy(); });
    return found;
}

bool IsActiveObject(std::string_view path) {
    const std::vector<Ref<GameObject>> found = ObjectsNamed(path);
    // The front is enough, as active objects come first.
    return !found.empty() && found.front()->activeInHierarchy();
}

const TypeInfo& TypeNamed(std::string_view name) {
    const TypeInfo* type = name == "GameObject" ? &GameObject::StaticTypeInfo() : TypeInfo::Find(name);
    if (!type) throw StepFailure(fmt::format("there is no type called {}", name));
    return *type;
}

FieldPath FieldPath::Parse(std::string_view word) {
    // Quotes protect the separators: `Shark@"Big.Fish".speed` gives the type Shark, the object
    // Big.Fish and the field speed.
    const std::vector<std::string> pieces = SplitOutsideQuotes(word, '.');
    const std::vector<std::string> root = SplitOutsideQuotes(pieces.empty() ? "" : pieces.front(), '@');
    if (root.empty() || root.size() > 2) throw StepFailure(fmt::format("{} is not a path", word));

    FieldPath path{&TypeNamed(root[0]), root.size() == 2 ? Unquote(root[1]) : ""};
    for (size_t i = 1; i < pieces.size(); ++i) path.fields.push_back(Unquote(pieces[i]));
    return path;
}

Value FieldPath::Find() const {
    SceneEntity& root = RootOf(*this);
    if (fields.empty()) {
        // The root is either a component or the GameObject itself, and the cast tells which.
        auto* component = dynamic_cast<Component*>(&root);
        return component ? ValueHolding(Ref<Component>(component)) : ValueHolding(Ref<GameObject>(root.gameObject()));
    }
    const std::string path = Join(fields, ".");
    Value value = FindValue(root, path);
    if (!value) throw NotYet(fmt::format("{} leads through an empty reference or past the end of a list", path));
    return value;
}

}  // namespace reef::playtest
