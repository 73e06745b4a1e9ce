#pragma once

#include "engine/scene/component.h"

namespace reef {

class AccountScreens;
class Image;
class PlayerManager;
class TarvoActor;

/// The screen of the round: its reticle, its help for newcomers and its notice of death. At game over it runs the
/// `CanvasGroupTransition` of its object.
class ActionHUDScreen : public Component {
public:
    Ref<Image> aimingReticle;
    Ref<GameObject> newPlayerHelpText;
    Ref<GameObject> diedText;
    Ref<PlayerManager> playerManager;
    Ref<AccountScreens> userManager;

    void ShowAimingReticle(bool show);
    /// Help is for the guest, and for a player who owns nothing yet.
    void OnCharacterDataLoaded(Ref<TarvoActor> actor);
    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
    void OnPlayerRespawn(int instanceID);
    void OnGameOver();

    DESCRIBE(ActionHUDScreen, FIELDS(aimingReticle, newPlayerHelpText, diedText), STATE(playerManager),
             OPERATIONS(ShowAimingReticle, OnCharacterDataLoaded, OnActorKilled, OnPlayerRespawn, OnGameOver))

private:
    void Created() override;
    void Started() override;
};

/// A handler for the look-spring toggle, which changes nothing.
class ActionPlay_UseLookSpring : public Component {
public:
    void OnToggleChange() {}

    DESCRIBE(ActionPlay_UseLookSpring, OPERATIONS(OnToggleChange))
};

}  // namespace reef
