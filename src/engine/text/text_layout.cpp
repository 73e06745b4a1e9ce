/*
 * Turns a text and its style into glyphs and carets placed in a box, or only measures the room it
 * takes. The text is shaped once; the font size is then chosen, the lines are broken for it, and
 * each line is set from the top down into one shared layout. Shaping works in multiples of the
 * font size, so box widths are divided by the size on the way in and line widths multiplied by it
 * on the way out.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/shaped_text.h"

namespace reef {
namespace {

// Multiples of the font size. The baseline sits so that capitals are centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kDescent = 0.24f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSlack = 0.01f;  // A text fits a box of its own measured size, whatever the rounding.

bool IsRightToLeft(char32_t code) {
    const bool isDigit = (code >= 0x660 && code <= 0x669) || (code >= 0x6F0 && code <= 0x6F9);
    return (code >= 0x590 && code < 0x900 && !isDigit) || (code >= 0xFB1D && code < 0xFE00) ||
           (code >= 0xFE70 && code < 0xFF00);
}

std::vector<TextLine> BreakLines(const ShapedText& text, const TextStyle& style, float size, float width) {
    return text.BreakLines(style.wrap ? (width + kSlack) / size : kUnlimited);
}

float HeightOf(std::size_t lineCount, const TextStyle& style, float size) {
    // Only the lines after the first are scaled by the spacing: three lines at size 10 and spacing
    // 1.5 take 12 * (1 + 2 * 1.5) = 48. The count must be at least 1, or the subtraction wraps
    // around.
    return size * kLineHeight * (1 + static_cast<float>(lineCount - 1) * style.lineSpacing);
}

Vector2 SizeOf(const std::vector<TextLine>& lines, const TextStyle& style, float size) {
    return {std::ranges::max(lines, {}, &TextLine::width).width * size, HeightOf(lines.size(), style, size)};
}

bool Fits(const ShapedText& text, const TextStyle& style, float size, Vector2 box) {
    const std::vector<TextLine> lines = BreakLines(text, style, size, box.x);
    const Vector2 room = SizeOf(lines, style, size);
    return room.x <= box.x + kSlack && room.y <= box.y + kSlack && std::ranges::none_of(lines, &TextLine::splitsWord);
}

// Binary search over whole sizes: 10 to 40 starts with 10 as `fitting` and 41 as `tooLarge`, and
// tries 25 first. The smallest size is never tested, so it is the answer even when the text does
// not fit at it.
float BestFit(const ShapedText& text, const TextStyle& style, Vector2 box) {
    float fitting = std::max(1.f, std::floor(style.minSize));
    // A line is 1.2 times as high as its size, so no size above the box's height can fit.
    float tooLarge = std::floor(std::min(style.maxSize, box.y)) + 1;
    while (tooLarge - fitting > 1) {
        const float middle = std::floor((fitting + tooLarge) / 2);
        // Where floats are too coarse for every whole number, the middle rounds to one of the ends
        // and the search would never finish.
        if (middle == fitting || middle == tooLarge) break;
        (Fits(text, style, middle, box) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// The share of the spare room that lies to the left of the text, and below it.
Vector2 SpareShare(TextAnchor anchor) {
    // Relies on the order of `TextAnchor`, three to a row from the top: `UpperRight` is 2 and
    // gives (1, 1), `LowerLeft` is 6 and gives (0, 0).
    const int index = static_cast<int>(anchor);
    return Vector2(index % 3, 2 - index / 3) / 2.f;
}

/// Sets lines into a layout, from the top down.
class Typesetter {
public:
    Typesetter(const ShapedText& text, std::size_t sourceSize, TextLayout& layout)
        : text(text), sourceSize(sourceSize), layout(layout), size(layout.fontSize) {}

    /// `corner` is the lower left of the line.
    void Set(const TextLine& line, Vector2 corner) {
        const std::size_t firstCaret = layout.carets.size();
        // One caret per character and one for the end of the line, all at the right edge at first.
        // Those that no group of glyphs places below stay there.
        for (std::size_t i = line.begin; i <= line.end; ++i) {
            const std::size_t offset = i < text.characters().size() ? text.characters()[i].offset : sourceSize;
            layout.carets.push_back({offset, corner + Vector2(line.width * size, 0), size * kLineHeight});
        }
        // Taken only now, since growing the vector may move its elements.
        Caret* carets = &layout.carets[firstCaret];

        Vector2 pen = corner + Vector2(0, kDescent * size);
        std::optional<std::size_t> cluster;
        for (const ShapedGlyph& glyph : text.GlyphsOf(line)) {
            if (std::exchange(cluster, glyph.character) != glyph.character) SetCarets(line, *cluster, pen.x, carets);
            const StyledCharacter& character = text.characters()[glyph.character];
            if (character.code != ' ') {
                layout.glyphs.push_back(
                    {glyph.id, pen + Vector2(glyph.offsetX, glyph.offsetY) * size, character.color});
            }
            pen.x += glyph.advance * size;
        }
        // Where a paragraph wraps, the caret belongs to the start of the next line.
        if (line.wrapped) layout.carets.pop_back();
    }

private:
    void SetCarets(const TextLine& line, std::size_t cluster, float left, Caret* carets) const {
        const std::size_t length = text.ClusterLength(cluster);
        const bool backward = RunsBackward(line, cluster);
        // The caret after a group is placed by the next group; a group that reaches the end of the
        // line has to place the closing one itself.
        const std::size_t count = cluster + length == line.end ? length + 1 : length;
        for (std::size_t i = 0; i < count; ++i) {
            // At size 1, a group of two characters, each 0.5 wide, has its carets at 0 and 0.5
            // from the left, or at 1 and 0.5 when it runs backward.
            const auto cells = static_cast<float>(backward ? length - i : i);
            carets[cluster + i - line.begin].bottom.x = left + cells * text.WidthOf(cluster) * size;
        }
    }

    /// A space goes the way of the word before it.
    bool RunsBackward(const TextLine& line, std::size_t character) const {
        while (character > line.begin && text.characters()[character].code == ' ') --character;
        return IsRightToLeft(text.characters()[character].code);
    }

    const ShapedText& text;
    std::size_t sourceSize;
    TextLayout& layout;
    float size;
};

}  // namespace

Caret TextLayout::CaretAt(std::size_t offset) const {
    if (carets.empty()) return {};
    // Needs the carets sorted by offset. With carets at 0, 1 and 3, offset 2 finds the one at 3
    // and steps back to 1.
    const auto after = std::ranges::upper_bound(carets, offset, {}, &Caret::offset);
    return after == carets.begin() ? *after : *std::prev(after);
}

std::size_t TextLayout::OffsetAt(Vector2 point) const {
    if (carets.empty()) return 0;
    const auto lineThenColumn = [point](const Caret& caret) {
        // Pairs compare by their first part, so the nearest line is settled before the column
        // counts.
        return std::pair(std::abs(caret.bottom.y + caret.height / 2 - point.y), std::abs(caret.bottom.x - point.x));
    };
    return std::ranges::min(carets, {}, lineThenColumn).offset;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vector2 box) {
    const ShapedText shaped(text, style);
    const float size = style.bestFit ? BestFit(shaped, style, box) : style.size;
    std::vector<TextLine> lines = BreakLines(shaped, style, size, box.x);
    while (style.truncate && lines.size() > 1 && HeightOf(lines.size(), style, size) > box.y + kSlack) lines.pop_back();

    TextLayout layout{
        .fontSize = size, .lineCount = static_cast<int>(lines.size()), .size = SizeOf(lines, style, size)};
    const Vector2 share = SpareShare(style.alignment);
    // The lower edge of the first line. In a box 100 high, two lines of 12 start at 88 when
    // aligned to the top and at 12 when aligned to the bottom.
    float bottom = (box.y - layout.size.y) * share.y + layout.size.y - size * kLineHeight;
    Typesetter typesetter(shaped, text.size(), layout);
    for (const TextLine& line : lines) {
        typesetter.Set(line, {(box.x - line.width * size) * share.x, bottom});
        bottom -= size * kLineHeight * style.lineSpacing;
    }
    return layout;
}

Vector2 MeasureText(std::string_view text, const TextStyle& style, std::optional<float> width) {
    const ShapedText shaped(text, style);
    return SizeOf(BreakLines(shaped, style, style.size, width.value_or(kUnlimited)), style, style.size);
}

}  // namespace reef
