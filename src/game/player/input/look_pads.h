#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace reef {

/// An area that takes presses, so that the widgets around it do not get them, and does nothing with them.
class LookPad : public Component, public PointerListener {
public:
    DESCRIBE(LookPad)

protected:
    LookPad() = default;
};

class LookPadUp : public LookPad {
public:
    DESCRIBE(LookPadUp)
};

class LookPadDown : public LookPad {
public:
    DESCRIBE(LookPadDown)
};

class LookPadLeft : public LookPad {
public:
    DESCRIBE(LookPadLeft)
};

class LookPadRight : public LookPad {
public:
    DESCRIBE(LookPadRight)
};

}  // namespace reef
