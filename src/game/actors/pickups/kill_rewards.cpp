/*
 * Pays the player for a death. Either the kill event or the destruction of the object leads to
 * `ApplyIncrease`, which finds the player's record and hands it to the subclass's `Pay`. Credits
 * go into that record, while kills and score are only announced as game events.
 */
#include "game/actors/pickups/kill_rewards.h"

#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(KillReward, IncreaseCurrencyOnDeath, IncreaseEnemyKills, IncreasePlayerScore, IncreasePlayerCurrency,
         IncreaseEnemyKillsOnDeath, IncreaseScoreOnDeath, IScorable)

void PayActionEarnings(PlayerInfo& player, int amount) {
    player.AddCredits(amount);
    GameEvents::eventIncreaseActionEarnings.Invoke(amount);
}

void KillReward::Created() {
    playerManager = FindComponent<PlayerManager>();
    // The two triggers exclude each other, so an object that is killed and then destroyed is not
    // paid for twice.
    if (applyOnDestroy) return;
    ActorEvents::eventActorKilled.AddListener(this, [this](Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) {
        if (victim && &victim->gameObject() == &gameObject()) ApplyIncrease();
    });
}

void KillReward::Destroyed() {
    if (applyOnDestroy) ApplyIncrease();
}

void KillReward::ApplyIncrease() {
    if (playerManager && playerManager->playerInfo) Pay(*playerManager->playerInfo);
}

void IncreaseEnemyKills::Pay(PlayerInfo&) const { GameEvents::eventIncreaseEnemyKills.Invoke(); }

void IncreasePlayerScore::Pay(PlayerInfo&) const { GameEvents::eventPlayerScoreIncrease.Invoke(scoreValue); }

}  // namespace reef
