#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Frees its object from its parent, and can put it back.
class MoveToRoot : public Component {
public:
    bool moveOnAwake = false;
    bool moveOnStart = true;
    Event<> onMove;
    Event<> onReset;
    /// Where it was when it was created.
    Vector3 startPos;
    Ref<Transform> parent;

    void Move() { transform().SetParent(nullptr); }
    void Reset();

    DESCRIBE(MoveToRoot, FIELDS(moveOnAwake, moveOnStart, onMove, onReset), STATE(startPos, parent),
             OPERATIONS(Move, Reset))

private:
    void Created() override;
    void Started() override;
};

}  // namespace reef
