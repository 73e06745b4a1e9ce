#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The game's account form keeps a copy of this rule (game/online/accounts/shown_name.h), so that it refuses a name
// before sending it; the server must not depend on the game. A test runs the same names through both.

namespace reef::backend {

inline constexpr std::size_t kMaxShownNameBytes = 96;

/// Whether a name can be shown on one line and named in a list: lists of names are joined with commas, and their
/// items are trimmed, so a comma or a blank at either end would change the name.
constexpr bool IsShownName(std::string_view name) {
    const auto isBarred = [](unsigned char byte) { return byte < ' ' || byte == ','; };
    return !name.empty() && name.size() <= kMaxShownNameBytes && std::ranges::none_of(name, isBarred) &&
           name.front() != ' ' && name.back() != ' ';
}

}  // namespace reef::backend
