#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace reef {

inline constexpr std::size_t kMaxShownNameBytes = 96;

/// Whether the server shows a name on one line and names it in a list: lists of names are joined with commas, and
/// their items are trimmed, so a comma or a blank at either end would change the name. The game's forms refuse
/// such a name before sending it.
constexpr bool IsShownName(std::string_view name) {
    const auto isBarred = [](unsigned char byte) { return byte < ' ' || byte == ','; };
    return !name.empty() && name.size() <= kMaxShownNameBytes && std::ranges::none_of(name, isBarred) &&
           name.front() != ' ' && name.back() != ' ';
}

}  // namespace reef
