#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Lets data say what a creature stops doing once the shark has it in its jaws.
class Seizable : public Component {
public:
    Event<> onSeized;

    void AddedToDamagePool() { onSeized.Invoke(); }

    DESCRIBE(Seizable, FIELDS(onSeized), OPERATIONS(AddedToDamagePool))
};

}  // namespace reef
