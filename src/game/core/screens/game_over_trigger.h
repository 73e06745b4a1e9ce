#pragma once

#include "engine/scene/component.h"

namespace reef {

class CanvasGroupTransition;
class TarvoActor;

/// Shows the death notice when the player dies, and declares the game over a little later.
class GameOverTrigger : public Component {
public:
    Ref<CanvasGroupTransition> actionUIFadeout;
    Ref<GameObject> deathNoticeScreen;
    /// Seconds of scaled time.
    float gameOverDelay = 3;

    DESCRIBE(GameOverTrigger, FIELDS(actionUIFadeout, deathNoticeScreen, gameOverDelay), AT_LEAST(gameOverDelay, 0))

private:
    void Created() override;

    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
    Routine EndGameAfterDelay();
};

}  // namespace reef
