#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/actors/core/actor_definitions.h"

namespace reef {

/// The side that an actor is on, and how it stands toward the others. One that it does not list is friendly.
class TarvoFactions : public Component {
public:
    using List = std::span<const ActorFaction>;

    ActorFaction primaryFaction;
    std::vector<ActorFaction> otherFactions;

    /// Below 0 for an enemy, 0 for a stranger.
    int RelationTo(const TarvoFactions& other) const;
    bool IsSameSideAs(const TarvoFactions& other) const;
    /// Only lists can be searched: an actor by itself contains no faction.
    bool Contains(std::string_view /*name*/) const { return false; }

    // Look-ups by the name of a faction's asset. They give null or -1 for one that is not listed.
    static bool Contains(List list, std::string_view name) { return IndexOf(list, name) >= 0; }
    static const ActorFaction* GetFactionFromList(List list, std::string_view name);
    static int GetValueFromList(List list, std::string_view name);
    static int GetValueFromList(List list, const ActorFaction& entry);
    static int IndexOf(List list, std::string_view name);
    static int IndexOf(List list, const AssetRef<FactionDefinition>& faction);

    DESCRIBE(TarvoFactions, FIELDS(primaryFaction, otherFactions))
};

}  // namespace reef
