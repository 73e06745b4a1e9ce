#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Lets the "Cancel" button press the button of its object, unless another screen covers that.
class CancelShortcut : public Component {
public:
    DESCRIBE(CancelShortcut)

private:
    void Update() override;
};

}  // namespace reef
