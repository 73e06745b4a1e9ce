#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Puts a second display to use where there is one.
class MultiDisplay : public Component {
public:
    bool useMultipleDisplays = true;

    void InitializeMultiDisplay();

    DESCRIBE(MultiDisplay, FIELDS(useMultipleDisplays), OPERATIONS(InitializeMultiDisplay))

private:
    void Started() override;
};

}  // namespace reef
