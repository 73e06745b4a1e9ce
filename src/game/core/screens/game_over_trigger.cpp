/*
 * Listens for killed actors and reacts only to the player character: it starts the fade of the
 * action UI, shows the death notice and, after gameOverDelay, raises eventGameOver.
 */
#include "game/core/screens/game_over_trigger.h"

#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/ui/transitions/canvas_group_transition.h"

namespace reef {

REGISTER(GameOverTrigger)

void GameOverTrigger::Created() { ActorEvents::eventActorKilled.AddListener(this, &GameOverTrigger::OnActorKilled); }

void GameOverTrigger::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) {
    if (!victim->isPlayerCharacter) return;
    if (actionUIFadeout) actionUIFadeout->SetEnabled(true);
    SetShown(deathNoticeScreen, true);
    StartRoutine(EndGameAfterDelay());
}

Routine GameOverTrigger::EndGameAfterDelay() {
    // Scaled time, so slow motion stretches this wait and a time scale of 0 halts it.
    co_await Seconds(gameOverDelay);
    GameEvents::eventGameOver.Invoke();
}

}  // namespace reef
