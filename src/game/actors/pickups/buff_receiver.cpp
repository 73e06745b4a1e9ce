/*
 * Applies a pickup to the actor on the same object by the kind of buff: health and energy go to
 * its character, credits to its player's earnings. An effect at the actor's head follows.
 */
#include "game/actors/pickups/buff_receiver.h"

#include "game/actors/core/tarvo_actor.h"
#include "game/actors/pickups/buff_data.h"
#include "game/actors/pickups/kill_rewards.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(BuffData, BuffReceiver)

void BuffReceiver::ApplyBuff(AssetRef<BuffData> buff) {
    const Ref<TarvoActor> actor = GetComponent<TarvoActor>();
    // An empty buff or a dead actor leaves everything untouched.
    if (!buff || actor->isDead()) return;

    const int value = buff->valuePerTick;
    switch (buff->buffType) {
        case BuffData::BuffTypes::HEALTH: actor->character->ApplyHealth(static_cast<float>(value)); break;
        case BuffData::BuffTypes::POWER: actor->character->ApplyEnergy(static_cast<float>(value)); break;
        case BuffData::BuffTypes::CURRENCY: PayActionEarnings(*actor->playerManager->playerInfo, value); break;
        // Returns rather than breaks, so SHIELD and SPEED skip the effect as well.
        default: return;
    }
    if (effect) Instantiate(effect, {.position = actor->effectTargetPoints.head->position()});
}

}  // namespace reef
