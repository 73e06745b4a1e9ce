/*
 * Registers the faction, effect state and loot types, which hold data only.
 */
#include "game/actors/core/actor_definitions.h"

#include "engine/scene/game_object.h"

namespace reef {

REGISTER(FactionDefinition, ActorFaction, EffectStateDefinition, LootTableDefinition, LootTableDefinition::ItemDrop)

}  // namespace reef
