#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The account server's rule for the names it shows, copied (from backend/shown_name.h) because the game does not
// depend on the server. A test runs the same names through both, so the copies cannot drift apart.

namespace reef {

inline constexpr std::size_t kMaxShownNameBytes = 96;

/// Whether the server would show a name: not empty, within its length, without a comma or control byte, and without
/// a blank at either end.
constexpr bool IsShownName(std::string_view name) {
    const auto isBarred = [](unsigned char byte) { return byte < ' ' || byte == ','; };
    return !name.empty() && name.size() <= kMaxShownNameBytes && std::ranges::none_of(name, isBarred) &&
           name.front() != ' ' && name.back() != ' ';
}

}  // namespace reef
