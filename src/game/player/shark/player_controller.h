#pragma once

#include "game/player/shark/character_controller.h"

namespace reef {

/// The controller of the player's own shark, by which the rest of the game finds it.
class PlayerController : public CharacterController {
public:
    DESCRIBE(PlayerController)
};

}  // namespace reef
