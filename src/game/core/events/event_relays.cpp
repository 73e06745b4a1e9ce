/*
 * Subscribes each relay to its hub event on creation; from then on the hub calls the relay, which
 * acts on its object or invokes an event of its own.
 */
#include "game/core/events/event_relays.h"

#include "game/core/events/game_events.h"

namespace reef {

REGISTER(DisableOnGameOver, NewGameListener, OnPlayerDeath)

void DisableOnGameOver::Created() { GameEvents::eventGameOver.AddListener(this, &DisableOnGameOver::OnGameOver); }

void NewGameListener::Created() { GameEvents::eventStartNewGame.AddListener(this, &NewGameListener::StartNewGame); }

void OnPlayerDeath::Created() { GameEvents::eventPlayerKilled.AddListener(this, &OnPlayerDeath::OnPlayerKilled); }

// Goes through the hub, so that every listening OnPlayerDeath hears it, this one included. Calling
// it in answer to onPlayerKilled would therefore go round without end.
void OnPlayerDeath::TriggerPlayerDeathEvent() { GameEvents::eventPlayerKilled.Invoke(); }

}  // namespace reef
