#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Lets the arrow keys and a game pad work the controls below it: a direction moves the focus, and "Submit" clicks.
/// The nearest one above a control decides, so disable it on a screen that is shown while those keys steer.
class FocusScope : public Component {
public:
    /// A template, of which a copy is shown as the last child of the control that has the focus.
    Ref<GameObject> ring;

    DESCRIBE(FocusScope, FIELDS(ring))
};

/// For controls whose value follows a direction while they have the focus.
class NudgeListener {
public:
    /// `direction` is one unit along x or y. Returns whether it had a use for it; if not, the focus moves on.
    virtual bool OnNudge(Vector2 direction) = 0;

protected:
    ~NudgeListener() = default;
};

}  // namespace reef
