#pragma once

#include "engine/scene/component.h"

namespace reef {

class UIManager;

/// Asks for the inventory screen, in a scene that has a screen manager.
class InventoryScreenButton : public Component {
public:
    Ref<UIManager> uiManager;

    void OnClick();

    DESCRIBE(InventoryScreenButton, OPERATIONS(OnClick))

private:
    void Created() override;
};

}  // namespace reef
