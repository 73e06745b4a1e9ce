#pragma once

#include "engine/widgets/selectable.h"

namespace reef {

/// A control that is clicked.
class Button : public Selectable {
public:
    Event<> onClick;

    /// What a click does: nothing while it is locked or disabled.
    void Press();

    DESCRIBE(Button, FIELDS(onClick), OPERATIONS(Press))

protected:
    void OnPointerClick(const PointerEvent&) override { Press(); }
};

}  // namespace reef
