/*
 * Splits a text into styled characters in one pass. At each position `ParseMarkup` takes what
 * might be a tag and lets `OpenTags` decide; a refused one is read as ordinary characters from its
 * '<' on. Stripping uses the same parser, so it drops exactly the tags that take effect.
 */
#include "engine/text/markup.h"

#include "engine/text/utf8.h"

namespace reef {
namespace {

constexpr std::string_view kLessThan = "<lt>";
constexpr std::string_view kColorTag = "<color=";
// Bounds the search for '>' to 17 bytes, so that a text full of '<' is not scanned to its end each
// time.
constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();

/// The tags in force at a point of the text.
class OpenTags {
public:
    /// False when it is no tag, or closes one that is not open.
    bool Read(std::string_view tag) {
        if (tag == "<b>") return Open(bold);
        if (tag == "<i>") return Open(italic);
        if (tag == "</b>") return Close(bold);
        if (tag == "</i>") return Close(italic);
        if (tag == "</color>") return CloseColor();
        // Cuts "#FF0000" out of "<color=#FF0000>": 15 - 7 - 1 = 7 characters. The last 1 is the
        // '>' with which `TagAt` ends every tag it finds.
        return tag.starts_with(kColorTag) && OpenColor(tag.substr(kColorTag.size(), tag.size() - kColorTag.size() - 1));
    }

    StyledCharacter Style(char32_t code, std::size_t offset) const {
        return {code, static_cast<std::uint32_t>(offset), bold > 0, italic > 0,
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    static bool Open(int& depth) { return ++depth > 0; }
    // At a depth of 0 this fails without counting down, so a stray closing tag stays visible and
    // cannot cancel a later opening one.
    static bool Close(int& depth) { return depth > 0 && --depth >= 0; }

    bool OpenColor(std::string_view name) {
        const std::optional<Color> color = Color::Parse(name);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool CloseColor() {
        if (colors.empty()) return false;
        colors.pop_back();
        return true;
    }

    // Depths rather than flags: in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0;
    int italic = 0;
    // The innermost is last, and closing it brings back the colour around it.
    std::vector<Color> colors;
};

/// The text in angle brackets that starts at `offset`, if any does.
std::string_view TagAt(std::string_view text, std::size_t offset) {
    if (text[offset] != '<') return {};
    const std::string_view window = text.substr(offset, kLongestTag);
    const std::size_t end = window.find('>');
    return end == std::string_view::npos ? std::string_view() : window.substr(0, end + 1);
}

char32_t ReadCharacter(std::string_view text, std::size_t& offset) {
    const char32_t code = DecodeUtf8(text, offset);
    if (code != '\n' && code != '\r') return code;
    // Only the other of the two characters is swallowed, so "\n\n" remains two line breaks.
    const char partner = code == '\n' ? '\r' : '\n';
    if (offset < text.size() && text[offset] == partner) ++offset;
    return '\n';
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool readTags) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const std::string_view tag = readTags ? TagAt(text, offset) : std::string_view();
        if (tag == kLessThan) {
            // The '<' goes straight to the output and is not read again, so "<lt>b>" shows as
            // "<b>" and opens nothing.
            characters.push_back(tags.Style('<', start));
            offset += tag.size();
        } else if (tags.Read(tag)) {
            offset += tag.size();
        } else {
            characters.push_back(tags.Style(ReadCharacter(text, offset), start));
        }
    }
    return characters;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is sound in UTF-8, where '<' is never part of a longer character. The
    // loop variable is a reference because the view points at it.
    for (const char& byte : text) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
    return escaped;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : ParseMarkup(text, true)) AppendUtf8(plain, character.code);
    return plain;
}

}  // namespace reef
