#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/describe.h"
#include "engine/scene/guard.h"
#include "engine/scene/ref.h"

namespace reef {

class GameObject;
class Transform;

/// Where a search or a message goes, starting with the object itself.
enum class Reach { Object, Children, Parents };
/// Whether a search also looks at the inactive objects below or above the one it starts from.
enum class Inactive { Skip, Include };

/// What an object and its components have in common: from any of them one reaches all the others.
/// Searches take a component class or an interface, and find disabled components too.
class SceneEntity : public Entity {
public:
    GameObject& gameObject() const { return *object; }
    Transform& transform() const { return *objectTransform; }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Object, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Object, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    /// Calls the operation of that name on every component within reach that lists it and can take the
    /// argument (or takes none). Only active objects hear it. Returns whether any component did.
    bool SendMessage(std::string_view operation, Reach reach = Reach::Object) const {
        return Deliver(operation, {}, reach);
    }
    template <class T>
    bool SendMessage(std::string_view operation, const T& argument, Reach reach = Reach::Object) const {
        static_assert(!std::is_base_of_v<Entity, T> && !std::is_pointer_v<std::decay_t<T>>,
                      "pass a Ref or a std::string");
        return Deliver(operation, ValueOf(argument), reach);
    }
    bool Deliver(std::string_view operation, const Value& argument, Reach reach) const;

    /// Whether a component is a `T`.
    template <class T>
    static bool Is(const Entity& component) {
        if constexpr (DescribedClass<T> && std::is_base_of_v<Entity, T>) {
            return component.typeInfo().IsA(T::StaticTypeInfo());
        } else {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
    }

protected:
    GameObject* object = nullptr;
    Transform* objectTransform = nullptr;

private:
    using Test = bool (*)(const Entity&);

    /// Gives the first match, or with `all` collects every one.
    Entity* Search(Test test, Reach reach, Inactive inactive, std::vector<Entity*>* all) const;

    template <class T>
    static Ref<T> Narrow(Entity* match) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(match);
        } else {
            return dynamic_cast<T*>(match);
        }
    }

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        return Narrow<T>(Search(&Is<T>, reach, inactive, nullptr));
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Entity*> matches;
        Search(&Is<T>, reach, inactive, &matches);
        std::vector<Ref<T>> found;
        found.reserve(matches.size());
        for (Entity* match : matches) found.push_back(Narrow<T>(match));
        return found;
    }
};

}  // namespace reef
