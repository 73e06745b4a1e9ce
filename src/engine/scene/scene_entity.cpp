/*
 * Finds components on an object and, if asked, below or above it, and delivers messages to them.
 * Every search is a recursive walk that hands components to a visitor until one is accepted.
 * Delivery first collects its receivers by such a search, then calls them one by one.
 */
#include "engine/scene/scene_entity.h"

#include "engine/scene/game_object.h"
#include "engine/scene/inspect.h"

namespace reef {

namespace {

/// Stops at the first component for which `visit` says so, and gives it.
template <class Visit>
Component* Walk(const GameObject& object, Reach reach, Inactive inactive, bool isStart, Visit& visit) {
    // The start is searched even when it is inactive. For the others only their own flag counts,
    // not that of their parents.
    if (isStart || object.activeSelf() || inactive == Inactive::Include) {
        for (const auto& component : object.components()) {
            if (visit(*component)) return component.get();
        }
    } else if (reach == Reach::Children) {
        // An inactive child hides its whole subtree, whereas an inactive parent is merely passed
        // over and the climb goes on.
        return nullptr;
    }

    if (reach == Reach::Children) {
        for (const Transform* child : object.transform().children()) {
            if (Component* found = Walk(child->gameObject(), reach, inactive, false, visit)) return found;
        }
    }
    const Ref<Transform> parent = reach == Reach::Parents ? object.transform().parent() : nullptr;
    return parent ? Walk(parent->gameObject(), reach, inactive, false, visit) : nullptr;
}

}  // namespace

Entity* SceneEntity::Search(Test test, Reach reach, Inactive inactive, std::vector<Entity*>* all) const {
    auto visit = [test, all](Component& component) {
        if (!test(component)) return false;
        if (all) all->push_back(&component);
        // While collecting, no match is accepted, so that the walk runs to its end.
        return !all;
    };
    return Walk(gameObject(), reach, inactive, true, visit);
}

Ref<Component> SceneEntity::GetComponent(const TypeInfo& type) const {
    auto visit = [&type](const Component& component) { return component.typeInfo().IsA(type); };
    return Walk(gameObject(), Reach::Object, Inactive::Include, true, visit);
}

bool SceneEntity::Deliver(std::string_view operation, const Value& argument, Reach reach) const {
    bool wasHeard = false;
    for (const Ref<Component>& receiver : All<Component>(reach, Inactive::Skip)) {
        // An earlier receiver may have destroyed or deactivated this one, and the search lets an
        // inactive start through.
        if (!receiver || !receiver->gameObject().activeInHierarchy()) continue;
        Component& component = *receiver;
        const bool hasFinished = Guarded(component, [&] {
            // The form without an argument is tried only if the other was not taken, so a
            // component hears a message once.
            wasHeard |= (argument && CallOperation(component, operation, {&argument, 1})) ||
                        CallOperation(component, operation);
        });
        // An operation that throws skips the assignment above, but it was heard all the same.
        wasHeard |= !hasFinished;
    }
    return wasHeard;
}

}  // namespace reef
