#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// As many characters as the inputs of a password take.
inline constexpr std::size_t kMaxPasswordCharacters = 64;

/// The text whose digest stands for a password on the wire: its ASCII bytes, with one "?" for each other UTF-8
/// character, as every client of the protocol digests it.
inline std::string DigestedText(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        if (byte < 0x80) ascii += static_cast<char>(byte);
        if (byte >= 0xC0) ascii += '?';
    }
    return ascii;
}

/// The characters of a password that its digest cannot tell apart, each once, in the order typed: any of them
/// could be swapped for any other of them, so a password that holds one is let in by many.
inline std::vector<std::string> UnkeptCharacters(std::string_view utf8) {
    std::vector<std::string> unkept;
    for (std::size_t begin = 0; begin < utf8.size();) {
        std::size_t end = begin + 1;
        // A character goes on over the continuation bytes that follow its first.
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        const std::string character(utf8.substr(begin, end - begin));
        if (static_cast<unsigned char>(character.front()) >= 0x80 &&
            std::ranges::find(unkept, character) == unkept.end())
            unkept.push_back(character);
        begin = end;
    }
    return unkept;
}

}  // namespace reef
