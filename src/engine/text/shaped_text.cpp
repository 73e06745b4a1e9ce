/*
 * Shapes a text paragraph by paragraph and keeps the width of every character, so that lines can
 * be broken for any width without shaping again. The constructor does all the work with fonts;
 * breaking lines and collecting their glyphs only read the result. Positions in paragraphs, lines
 * and glyphs all index `characters_`, and `widths` and `clusterLengths` run parallel to it. A line
 * belongs to the object that made it, as it refers to a paragraph by number.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/scene/service.h"

namespace reef {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kTextForm = 0xFE0E;
constexpr char32_t kPictureForm = 0xFE0F;

// Japanese has no spaces and may break anywhere, except on the wrong side of these.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ.,!?:;)";
constexpr std::u32string_view kNeverLast = U"（「『【(";

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }
// Kana and fullwidth forms are included. Hangul syllables, from U+AC00, are not, and so break at
// spaces.
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code < 0xA000) || (code >= 0xFF00 && code < 0xFFF0); }
bool IsAmong(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

/// Such a character is shaped with the one before it, which takes the same face.
bool ModifiesPrevious(char32_t code) {
    return code == kJoiner || code == kKeycap || code == kTextForm || code == kPictureForm;
}

Face PreferredFace(const StyledCharacter& character, FontStyle style) {
    // Black has no bold or italic variants here, so tags do not change it. With the other styles a
    // tag adds to the style: `<i>` in a bold text gives bold italic.
    if (style == FontStyle::Black) return Face::Black;
    const bool bold = character.bold || style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = character.italic || style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    if (italic) return bold ? Face::BoldItalic : Face::Italic;
    return bold ? Face::Bold : Face::Regular;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : characters_(ParseMarkup(text, style.richText)), widths(characters_.size()), clusterLengths(characters_.size()) {
    std::size_t begin = 0;
    // Runs one past the last character to close the final paragraph. An empty text thus has one
    // empty paragraph, and "a\n" has two.
    for (std::size_t i = 0; i <= characters_.size(); ++i) {
        if (i == characters_.size() || characters_[i].code == '\n') {
            AddParagraph(begin, i, style.fontStyle);
            begin = i + 1;
        } else if (characters_[i].code < ' ') {
            // Tabs and other control characters turn into spaces before their paragraph is shaped,
            // which happens at its end.
            characters_[i].code = ' ';
        }
    }
}

std::vector<TextLine> ShapedText::BreakLines(float maxWidth) const {
    std::vector<TextLine> lines;
    for (std::size_t paragraph = 0; paragraph < paragraphs.size(); ++paragraph) {
        std::size_t begin = paragraphs[paragraph].begin;
        // Runs at least once, so an empty paragraph still takes up a line. It ends because a
        // wrapped line always holds at least one cluster.
        do {
            TextLine line = FitLine(paragraph, begin, maxWidth);
            line.width = std::accumulate(widths.data() + begin, widths.data() + VisibleEnd(line), 0.f);
            lines.push_back(line);
            begin = line.end;
        } while (lines.back().wrapped);
    }
    return lines;
}

std::vector<ShapedGlyph> ShapedText::GlyphsOf(const TextLine& line) const {
    const std::size_t end = VisibleEnd(line);
    std::vector<ShapedGlyph> glyphs;
    for (const ShapedGlyph& glyph : paragraphs[line.paragraph].glyphs) {
        // A glyph counts by the first character of its cluster. Lines begin and end between
        // clusters, so none is cut in two.
        if (glyph.character >= line.begin && glyph.character < end) glyphs.push_back(glyph);
    }
    return glyphs;
}

void ShapedText::AddParagraph(std::size_t begin, std::size_t end, FontStyle style) {
    std::u32string codes;
    for (std::size_t i = begin; i < end; ++i) codes += characters_[i].code;
    Paragraph paragraph{begin, end, Service<Fonts>().Shape(codes, ChooseFaces(begin, end, style))};
    // The shaper counts from the start of the paragraph: glyph character 2 of a paragraph that
    // begins at 10 becomes 12.
    for (ShapedGlyph& glyph : paragraph.glyphs) glyph.character += begin;
    MeasureClusters(paragraph);
    paragraphs.push_back(std::move(paragraph));
}

std::vector<Face> ShapedText::ChooseFaces(std::size_t begin, std::size_t end, FontStyle style) const {
    Fonts& fonts = Service<Fonts>();
    std::vector<Face> faces;
    for (std::size_t i = begin; i < end; ++i) {
        const StyledCharacter& character = characters_[i];
        // U+2764 followed by U+FE0F asks for the emoji form of the heart.
        const bool asPicture = i + 1 < end && characters_[i + 1].code == kPictureForm;
        faces.push_back(i > begin && ModifiesPrevious(character.code)
                            ? faces.back()
                            : fonts.FaceFor(character.code, PreferredFace(character, style), asPicture));
    }
    return faces;
}

// Adds up the advances at the first character of each cluster, marks it with a length of 1, then
// spreads the width over the characters that got no glyph. A ligature of three characters with an
// advance of 0.9 gives each 0.3 and the lengths 3, 0, 0. Without any glyphs, the whole paragraph
// becomes one cluster of no width.
void ShapedText::MeasureClusters(const Paragraph& paragraph) {
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
        widths[glyph.character] += glyph.advance;
        clusterLengths[glyph.character] = 1;
    }
    for (std::size_t first = paragraph.begin, end = first; first < paragraph.end; first = end) {
        do {
            ++end;
        } while (end < paragraph.end && clusterLengths[end] == 0);
        clusterLengths[first] = end - first;
        std::fill_n(&widths[first], end - first, widths[first] / static_cast<float>(end - first));
    }
}

// Adds whole clusters until one no longer fits, then goes back to the last place for a break. With
// characters of width 1 and room for 5, "aaa bbb" overflows at its second b and ends the line at
// 4, before the first b.
TextLine ShapedText::FitLine(std::size_t paragraph, std::size_t begin, float maxWidth) const {
    const std::size_t end = paragraphs[paragraph].end;
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < end; i += clusterLengths[i]) {
        if (i > begin && MayBreakBefore(i)) lastBreak = i;
        width += widths[i] * static_cast<float>(clusterLengths[i]);
        // The first cluster stays even when it is too wide, or the line would be empty and
        // `BreakLines` would never end. Spaces may stick out, since `VisibleEnd` drops them when
        // the line wraps.
        if (width <= maxWidth || i == begin || IsSpace(characters_[i].code)) continue;
        const bool splitsWord = lastBreak == begin;
        return {begin, splitsWord ? i : lastBreak, paragraph, 0, true, splitsWord};
    }
    return {begin, end, paragraph};
}

// Needs a character before this one, which the caller ensures.
bool ShapedText::MayBreakBefore(std::size_t character) const {
    const char32_t before = characters_[character - 1].code;
    const char32_t code = characters_[character].code;
    // Spaces stay at the end of the line before, so a break comes only after the last of several.
    if (IsSpace(code)) return false;
    // In "well-known" a line may end after the hyphen, but "3-4" and " -5" stay whole.
    if (IsSpace(before)) return true;
    // A hyphen, as opposed to a minus sign, follows a letter.
    if (before == '-') return character >= 2 && characters_[character - 2].code >= 'A';
    return (IsIdeographic(before) || IsIdeographic(code)) && !IsAmong(kNeverFirst, code) &&
           !IsAmong(kNeverLast, before);
}

// Spaces at the end of a paragraph are kept and count in the width; only a wrapped line loses
// them.
std::size_t ShapedText::VisibleEnd(const TextLine& line) const {
    std::size_t end = line.end;
    while (line.wrapped && end > line.begin && IsSpace(characters_[end - 1].code)) --end;
    return end;
}

}  // namespace reef
