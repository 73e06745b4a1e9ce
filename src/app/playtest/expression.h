#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/playtest/script.h"
#include "engine/scene/type_info.h"

namespace reef::playtest {

/// A value as a script sees it.
struct Operand {
    std::string text;
    std::optional<double> number;
    /// Of an enumeration, to catch a misspelt name that it is compared with.
    const std::vector<Enumerator>* enumerators = nullptr;
    /// A bare word, which only an enumeration can make sense of.
    bool isName = false;
};

/// What `remember` has stored.
using Memory = std::map<std::string, Operand>;

/// Paths, literals and remembered names, joined by + - * and / with spaces around them.
Operand Evaluate(Words words, const Memory& memory);

/// Returns when two expressions stand in the relation between them, or when a lone one is true. Throws
/// `NotYet`, with the values, when they do not.
void CheckComparison(Words words, const Memory& memory);

}  // namespace reef::playtest
