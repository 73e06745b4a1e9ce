#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace reef {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset` and moves past it. A byte that starts no valid sequence reads as U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t code);

/// The byte offsets of the neighbouring characters, kept within the text.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

std::size_t CountCharacters(std::string_view text);

}  // namespace reef
