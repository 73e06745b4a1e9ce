#pragma once

#include "engine/scene/component.h"

// These turn events of the hub into events that scene data can listen to, and back.

namespace reef {

/// Deactivates its object when the game is over.
class DisableOnGameOver : public Component {
public:
    void OnGameOver() { gameObject().SetActive(false); }

    DESCRIBE(DisableOnGameOver)

private:
    void Created() override;
};

/// Passes the start of a game on to scene data.
class NewGameListener : public Component {
public:
    Event<> onNewGame;

    void StartNewGame() { onNewGame.Invoke(); }

    DESCRIBE(NewGameListener, FIELDS(onNewGame), OPERATIONS(StartNewGame))

private:
    void Created() override;
};

/// Passes the player's death on to scene data, which may also announce it.
class OnPlayerDeath : public Component {
public:
    Event<> onPlayerKilled;

    void OnPlayerKilled() { onPlayerKilled.Invoke(); }
    void TriggerPlayerDeathEvent();

    DESCRIBE(OnPlayerDeath, FIELDS(onPlayerKilled), OPERATIONS(TriggerPlayerDeathEvent))

private:
    void Created() override;
};

}  // namespace reef
