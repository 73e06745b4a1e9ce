#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The account server and the game's account forms both apply this rule, so it depends on nothing.

namespace reef {

inline constexpr std::size_t kMaxShownNameBytes = 96;

/// Whether a name can be shown on one line and named in a list: lists of names are joined with commas, and their
/// items are trimmed, so a comma or a blank at either end would change the name.
constexpr bool IsShownName(std::string_view name) {
    const auto isBarred = [](unsigned char byte) { return byte < ' ' || byte == ','; };
    return !name.empty() && name.size() <= kMaxShownNameBytes && std::ranges::none_of(name, isBarred) &&
           name.front() != ' ' && name.back() != ' ';
}

}  // namespace reef
