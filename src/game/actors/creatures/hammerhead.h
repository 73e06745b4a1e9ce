#pragma once

#include <array>

#include "engine/scene/component.h"

namespace reef {

class Animator;

/// Tries out the animator of a hammerhead: the keys 1 to 7 idle, swim, turn right, turn left, swim fast, attack
/// and die.
class Hammerhead : public Component {
public:
    DESCRIBE(Hammerhead)

private:
    struct Pose;
    struct Revert;
    struct Move;

    void Started() override;
    void Update() override;

    void Take(const Pose& pose);
    Routine RevertLater(const Revert* revert);

    Ref<Animator> hammerhead;
    /// One for each kind of `Revert`.
    std::array<Task, 3> reverts;
};

}  // namespace reef
