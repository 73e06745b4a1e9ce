/*
 * Answers how one actor stands toward another by looking up the other's primary faction in its own
 * list. The answer is one-sided: the other may list this one differently, or not at all. The
 * look-ups rest on FirstIndex, whose -1 for a miss becomes null, -1 or 0 further up.
 */
#include "game/actors/combat/tarvo_factions.h"

#include <algorithm>

namespace reef {
namespace {

template <class Test>
int FirstIndex(TarvoFactions::List list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

}  // namespace

REGISTER(TarvoFactions)

int TarvoFactions::RelationTo(const TarvoFactions& other) const {
    const AssetRef<FactionDefinition>& theirs = other.primaryFaction.faction;
    const ActorFaction* entry = theirs ? GetFactionFromList(otherFactions, theirs->name) : nullptr;
    return entry ? entry->value : 0;
}

bool TarvoFactions::IsSameSideAs(const TarvoFactions& other) const {
    return primaryFaction.faction == other.primaryFaction.faction;
}

const ActorFaction* TarvoFactions::GetFactionFromList(List list, std::string_view name) {
    const int index = IndexOf(list, name);
    // Points into the caller's list, and so holds only until that list is changed.
    return index >= 0 ? &list[index] : nullptr;
}

int TarvoFactions::GetValueFromList(List list, std::string_view name) {
    const ActorFaction* entry = GetFactionFromList(list, name);
    // A listed faction may have the value -1 as well; use IndexOf where the two must be told
    // apart.
    return entry ? entry->value : -1;
}

int TarvoFactions::GetValueFromList(List list, const ActorFaction& entry) {
    // Compares addresses: a copy of a listed entry gives -1.
    return FirstIndex(list, [&](const ActorFaction& listed) { return &listed == &entry; }) >= 0 ? entry.value : -1;
}

int TarvoFactions::IndexOf(List list, std::string_view name) {
    return FirstIndex(list, [&](const ActorFaction& entry) { return entry.faction && entry.faction->name == name; });
}

int TarvoFactions::IndexOf(List list, const AssetRef<FactionDefinition>& faction) {
    return FirstIndex(list, [&](const ActorFaction& entry) { return entry.faction == faction; });
}

}  // namespace reef
