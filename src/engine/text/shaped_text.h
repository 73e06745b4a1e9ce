#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace reef {

/// A stretch of characters on one line. Its width is a multiple of the font size.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;  ///< Before the line break, when there is one.
    std::size_t paragraph = 0;
    float width = 0;       ///< Without the spaces at which it was wrapped.
    bool wrapped = false;  ///< The paragraph goes on in the next line.
    bool splitsWord = false;
};

/// A text turned into glyphs, before a size or a width is chosen: best fit tries many of those on one shaping.
class ShapedText {
public:
    ShapedText(std::string_view text, const TextStyle& style);

    /// At least one line. `maxWidth` is a multiple of the font size.
    std::vector<TextLine> BreakLines(float maxWidth) const;

    /// The glyphs that show on a line, from left to right.
    std::vector<ShapedGlyph> GlyphsOf(const TextLine& line) const;

    const std::vector<StyledCharacter>& characters() const { return characters_; }
    /// A ligature's width is shared among its characters.
    float WidthOf(std::size_t character) const { return widths[character]; }
    /// How many characters, from this one on, one group of glyphs stands for; 0 for those inside a group.
    std::size_t ClusterLength(std::size_t character) const { return clusterLengths[character]; }

private:
    struct Paragraph {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::vector<ShapedGlyph> glyphs;
    };

    void AddParagraph(std::size_t begin, std::size_t end, FontStyle style);
    std::vector<Face> ChooseFaces(std::size_t begin, std::size_t end, FontStyle style) const;
    void MeasureClusters(const Paragraph& paragraph);
    TextLine FitLine(std::size_t paragraph, std::size_t begin, float maxWidth) const;
    bool MayBreakBefore(std::size_t character) const;
    std::size_t VisibleEnd(const TextLine& line) const;

    std::vector<StyledCharacter> characters_;
    std::vector<float> widths;
    std::vector<std::size_t> clusterLengths;
    std::vector<Paragraph> paragraphs;
};

}  // namespace reef
