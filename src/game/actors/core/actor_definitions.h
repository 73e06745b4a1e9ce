#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/asset.h"

namespace reef {

class GameObject;

/// A side that actors belong to, known by its asset and that asset's name.
class FactionDefinition : public Asset {
public:
    DESCRIBE(FactionDefinition)
};

/// A faction, and how an actor stands toward it: below 0 is hostile.
struct ActorFaction {
    AssetRef<FactionDefinition> faction;
    int value = 0;

    DESCRIBE(ActorFaction, FIELDS(faction, value))
};

/// A tag for a condition that an actor can be in.
class EffectStateDefinition : public Asset {
public:
    DESCRIBE(EffectStateDefinition)
};

/// What a creature may leave behind.
class LootTableDefinition : public Asset {
public:
    struct ItemDrop {
        Ref<GameObject> itemPrefab;
        float dropChance = 0;
        RangedInt quantity;

        DESCRIBE(ItemDrop, FIELDS(itemPrefab, dropChance, quantity), BETWEEN(dropChance, 0, 1), ORDERED(quantity),
                 AT_LEAST(quantity, 0))
    };

    std::vector<ItemDrop> itemDrops;

    DESCRIBE(LootTableDefinition, FIELDS(itemDrops))
};

}  // namespace reef
