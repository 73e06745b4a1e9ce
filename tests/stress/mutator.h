#pragma once

#include <string>

#include "engine/base/random.h"
#include "engine/services/json.h"

namespace reef {

/// Spoils data in the ways of a careless editor, a failing disk and a hostile server.
class Mutator {
public:
    explicit Mutator(int seed) : chance(seed) {}

    /// Puts an absurd number in the place of one. The text still loads, as a rule, and so gets to run.
    void SpoilNumber(std::string& yaml);
    /// Drops, moves or replaces a line, a field or a word.
    void SpoilStructure(std::string& yaml);
    void SpoilBytes(std::string& text);
    /// Replaces or drops about one value in `rarity`, also within texts that hold JSON.
    Json Spoiled(const Json& value, int rarity);
    Json AbsurdValue();

    bool OneIn(int times) { return chance.Range(0, times) == 0; }
    template <class List>
    auto AnyOf(const List& list) {
        return list[chance.Range(0, static_cast<int>(std::size(list)))];
    }

    /// The lines that it has changed, as they read now.
    std::string changes;

private:
    void Replace(std::string& text, std::size_t at, std::size_t length, const std::string& with);

    RandomSource chance;
};

}  // namespace reef
