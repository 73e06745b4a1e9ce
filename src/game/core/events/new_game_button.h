#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Hides the main menu and starts a game.
class NewGameButton : public Component {
public:
    /// Listens to the button of its own object.
    bool autoRegisterClick = false;
    Event<> onClick;

    void OnClick();

    DESCRIBE(NewGameButton, FIELDS(autoRegisterClick, onClick), OPERATIONS(OnClick))

private:
    void Created() override;
};

}  // namespace reef
