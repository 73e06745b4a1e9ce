#pragma once

#include "engine/scene/component.h"

namespace reef {

/// A call kept in scene data: a message by name to the object of a component, with at most one argument.
struct CallbackTrigger {
    Ref<Component> targetBehavior;
    std::string callbackMethod;
    Ref<GameObject> gameObjectParameter;
    Ref<Component> monoParameter;
    std::string intParameter;
    std::string floatParameter;
    std::string stringParameter;
    /// Either way, the message reaches every component of the target's object.
    bool useGameObject = true;

    /// Takes a copy, since a call may change the list that it is in.
    static void ProcessCallbacks(std::vector<CallbackTrigger> callbacks);

    DESCRIBE(CallbackTrigger, FIELDS(targetBehavior, callbackMethod, gameObjectParameter, monoParameter, intParameter,
                                     floatParameter, stringParameter, useGameObject))
};

}  // namespace reef
