#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Switches on the display that the camera of its object draws to.
class CasinoGameDisplay : public Component {
public:
    DESCRIBE(CasinoGameDisplay)

private:
    void Started() override;
};

}  // namespace reef
