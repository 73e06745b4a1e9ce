#pragma once

#include "engine/scene/component.h"

namespace reef {

class ActorCharacterData;
class Animator;
class Button;
class PlayerManager;
class UserManager;

/// Has the help button wobble until the player's character has opened the help once.
class HowToPlayButtonAnimator : public Component {
public:
    Ref<Animator> animator;
    Ref<Button> button;
    Ref<PlayerManager> playerManager;
    Ref<UserManager> userManager;

    void OnButtonClick();

    DESCRIBE(HowToPlayButtonAnimator, OPERATIONS(OnButtonClick))

private:
    void Created() override;
    void Update() override;

    /// Null outside a round.
    ActorCharacterData* character() const;
};

}  // namespace reef
