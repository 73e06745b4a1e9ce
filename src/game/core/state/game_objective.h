#pragma once

#include "engine/scene/component.h"

namespace reef {

/// A goal of the round. Once it is complete, the game manager tells it so and forgets it.
class GameObjective : public Asset {
public:
    bool isOptional = false;
    Ref<Component> owner;
    bool objectiveIsComplete = false;
    bool objectiveSuccess = false;

    virtual void ObjectiveComplete(bool success) = 0;

    DESCRIBE(GameObjective, FIELDS(isOptional, objectiveIsComplete, objectiveSuccess), STATE(owner))
};

}  // namespace reef
