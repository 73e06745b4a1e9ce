#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Brings the player manager's object into a scene that has inherited none. It stands first in its scene, so that
/// the others find the player manager when they are created.
class PlayerManagerSpawner : public Component {
public:
    Ref<GameObject> playerManagerPrefab;
    /// For a scene at which the game is started directly: plays as the guest, and stays in the scene.
    bool signsInAsGuest = true;

    DESCRIBE(PlayerManagerSpawner, FIELDS(playerManagerPrefab, signsInAsGuest))

private:
    void Created() override;
};

}  // namespace reef
