#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Gives the player the start button back after backing out of a game.
class CancelPlayButton : public Component {
public:
    Ref<GameObject> startButtonObject;

    void EnableStartGameButton();

    DESCRIBE(CancelPlayButton, FIELDS(startButtonObject), OPERATIONS(EnableStartGameButton))
};

}  // namespace reef
