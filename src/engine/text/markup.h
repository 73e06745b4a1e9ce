#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace reef {

/// One character of a text, with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    std::uint32_t offset = 0;  ///< Where it starts in the source, in bytes.
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

/// Decodes a text. Bad UTF-8 becomes U+FFFD, and "\r\n", "\n\r" and "\r" each become one '\n'.
/// With `readTags`, `<b>`, `<i>` and `<color=#RRGGBB[AA]>` apply up to their closing tags and `<lt>` is a '<';
/// anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool readTags);

/// The form of an outside text (a name, a server's message) that shows literally inside markup.
std::string EscapeMarkup(std::string_view text);

/// What a reader sees of marked-up text.
std::string StripMarkup(std::string_view text);

}  // namespace reef
