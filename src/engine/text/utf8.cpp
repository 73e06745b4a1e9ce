/*
 * Decodes and encodes UTF-8, and steps through it by character. Stepping and counting both go
 * through the one decoder, so they agree on where characters begin, even in malformed text, where
 * a bad byte counts as a character of its own.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>

namespace reef {
namespace {

/// The first code that needs a sequence of each length.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
bool IsScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;

    const std::size_t length = std::countl_one(lead);
    // A stray continuation byte has a single leading 1 and is refused here. On failure `offset`
    // has moved past the lead byte alone, so reading resumes right after it.
    if (length < 2 || length > 4 || offset + length - 1 > text.size()) return kReplacementCharacter;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(offset, length - 1)) {
        if (!IsContinuation(byte)) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    // Also refuses codes written with more bytes than they need, such as C0 80 for 0.
    if (code < kSmallestOfLength[length] || !IsScalarValue(code)) return kReplacementCharacter;
    offset += length - 1;
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (!IsScalarValue(code)) code = kReplacementCharacter;
    int tail = 0;
    while (tail < 3 && code >= kSmallestOfLength[tail + 2]) ++tail;
    // U+20AC has a tail of 2: the low byte of the mark is E0, and the bytes become E2 82 AC.
    const char32_t lengthMark = tail == 0 ? 0 : 0xFF80 >> tail;
    text += static_cast<char>(lengthMark | code >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    DecodeUtf8(text, offset);
    return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    std::size_t start = offset - 1;
    while (start > 0 && IsContinuation(text[start])) --start;
    // The start counts only if its character ends exactly at `offset`; otherwise the byte before
    // is a stray one.
    return NextCharacter(text, start) == offset ? start : offset - 1;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) DecodeUtf8(text, offset);
    return count;
}

}  // namespace reef
