/*
 * Lays out strings in boxes and checks where lines break, where carets stand and which fonts and
 * sizes are chosen. Tests change the shared style first and then lay out text with it. Box widths
 * mostly come from measuring a piece of the text in that same style, so the expected breaks don't
 * hang on the pixel widths of a font.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "support/world_test.h"

namespace reef {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public WorldTest {
protected:
    TextLayout LayOut(std::string_view text, Vector2 box = {1000, 1000}) { return LayOutText(text, style, box); }
    float WidthOf(std::string_view text) { return MeasureText(text, style).x; }

    /// The text of each line, as the carets divide it.
    std::vector<std::string> Lines(const std::string& text, float width) {
        // The carets come in text order, so the bytes between two neighbours are one step of the
        // text. They go to the current line before the heights are compared, which leaves a space
        // or newline at the end of the line it closes and gives an empty last line after a final
        // newline.
        const std::vector<Caret> carets = LayOut(text, {width, 1000}).carets;
        std::vector<std::string> lines(1);
        for (std::size_t i = 1; i < carets.size(); ++i) {
            lines.back() += text.substr(carets[i - 1].offset, carets[i].offset - carets[i - 1].offset);
            if (carets[i].bottom.y != carets[i - 1].bottom.y) lines.emplace_back();
        }
        return lines;
    }

    TextStyle style{.size = 20};
};

TEST_F(TextLayoutTest, LinesBreakAtTheBestPlaceThatFits) {
    // The trailing space stays on the first line although the width was measured without it, so it
    // doesn't count against the fit.
    EXPECT_THAT(Lines("one two three", WidthOf("one two")), ElementsAre("one two ", "three"));
    EXPECT_THAT(Lines("well-fed", WidthOf("well-fe")), ElementsAre("well-", "fed"));
    // The hyphen of a negative number is no place to break, unlike the one in well-fed.
    EXPECT_THAT(Lines("win -75", WidthOf("win -7")), ElementsAre("win ", "-75"));
    EXPECT_THAT(Lines("mmmmm", WidthOf("mm")), ElementsAre("mm", "mm", "m"));
    // Three characters would fit, but the full stop may not begin a line, so the character before
    // it moves down too.
    EXPECT_THAT(Lines("さめだ。うみ", WidthOf("さめだ")), ElementsAre("さめ", "だ。う", "み"));
    EXPECT_THAT(Lines("a\n\rb\n", 1000), ElementsAre("a\n\r", "b\n", ""));
    // Even a box with no room takes one character a line, so the layout still gets to the end of
    // the text.
    EXPECT_THAT(Lines("ab", -5), ElementsAre("a", "b"));

    style.wrap = false;
    EXPECT_THAT(Lines("one two", 1), ElementsAre("one two"));
}

TEST_F(TextLayoutTest, AlignmentSharesOutTheSpareRoom) {
    const Vector2 box(200, 100);
    const Vector2 spare = box - MeasureText("Bet", style);
    // Y grows upward, so text at the top has all the spare height beneath it and text at the
    // bottom has none.
    const std::pair<TextAnchor, Vector2> cases[] = {{TextAnchor::UpperLeft, {0, spare.y}},
                                                    {TextAnchor::MiddleCenter, spare / 2.0f},
                                                    {TextAnchor::LowerRight, {spare.x, 0}}};
    for (const auto& [anchor, corner] : cases) {
        style.alignment = anchor;
        EXPECT_THAT(LayOut("Bet", box).CaretAt(0).bottom, IsNear(corner, 0.01f));
    }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatSplitsNoWordAndTruncationKeepsWholeLines) {
    // Measured at size 20, so a larger size would have to split the word and 20 is the answer.
    const float width = WidthOf("Leaderboard");
    style.bestFit = true;
    EXPECT_EQ(LayOut("Leaderboard", {width, 500}).fontSize, 20);
    EXPECT_EQ(LayOut("Hi", {500, 500}).fontSize, style.maxSize);
    EXPECT_EQ(LayOut("Hi", {500, 2}).fontSize, style.minSize);

    // Assigning a whole new style also puts bestFit back to its default.
    style = {.size = 20, .truncate = true};
    EXPECT_EQ(LayOut("a\nb\nc", {100, 60}).lineCount, 2);
    // The first line is kept even when the box is too low for it.
    EXPECT_EQ(LayOut("a\nb\nc", {100, 1}).lineCount, 1);
}

TEST_F(TextLayoutTest, EachCharacterComesFromAFontThatHasIt) {
    std::vector<Face> faces;
    // Seven glyphs are expected: the heart with its variation selector and the astronaut joined
    // from two emoji each become a single one.
    for (const PlacedGlyph& glyph : LayOut("ñ<b>B</b>鮫🦈❤️👩‍🚀ש").glyphs) {
        // Index 0 is the glyph a font shows for a character it lacks.
        EXPECT_NE(glyph.id.index, 0u);
        faces.push_back(glyph.id.face);
    }
    EXPECT_THAT(faces, ElementsAre(Face::Regular, Face::Bold, Face::Japanese, Face::Emoji, Face::Emoji, Face::Emoji,
                                   Face::OtherScripts));
    EXPECT_FLOAT_EQ(WidthOf("❤️👩‍🚀"), 2 * WidthOf("🦈"));
}

TEST_F(TextLayoutTest, RightToLeftTextStartsOnTheRightAndWrapsInReadingOrder) {
    const std::string text = "שלום עולם";
    const TextLayout layout = LayOut(text);

    EXPECT_NEAR(layout.CaretAt(0).bottom.x, layout.size.x, 0.01f);
    EXPECT_NEAR(layout.CaretAt(text.size()).bottom.x, 0, 0.01f);
    EXPECT_THAT(Lines(text, layout.size.x * 0.7f), ElementsAre("שלום ", "עולם"));
}

TEST_F(TextLayoutTest, APointFindsTheCaretThatStandsThere) {
    const TextLayout layout = LayOut("office é\nfin");

    // Twelve characters have thirteen carets, one before each and one at the end. A ligature must
    // not swallow the carets inside it, and é gets no caret between its two bytes.
    ASSERT_EQ(layout.carets.size(), 13u);
    for (const Caret& caret : layout.carets) EXPECT_EQ(layout.OffsetAt(caret.bottom + Vector2(1, 5)), caret.offset);
    // A point far above and to the right belongs to the end of the first line, which is byte 9
    // because é takes two.
    EXPECT_EQ(layout.OffsetAt({5000, 5000}), 9u);
    EXPECT_EQ(LayOut("").CaretAt(7).height, layout.carets[0].height);
}

TEST_F(TextLayoutTest, AnyBytesInAnyBoxAreLaidOutWithCaretsInOrder) {
    // The pieces are halves of tags, broken UTF-8, joiners and direction marks that can meet in
    // odd ways. The braces around the zero character make a string of one zero byte, where a plain
    // literal would give an empty one.
    const std::vector<std::string> pieces = {"<b>",    "</color>", "<color=#", ">",   "\xff", "\xe3\x81",
                                             "\n",     "\r",       " ",        "ffi", "🦈", "\u200d",
                                             "\ufe0f", "\u0301",   "لا",       "鮫",  {'\0'}, "\u202e"};
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = Random::Range(0, 12); i > 0; --i) text += Random::Pick(pieces);
        style = {.size = Random::Range(0, 3) * 10.0f, .bestFit = round % 2 == 0};

        // The box can have negative sides and the font size can be zero, yet the last caret must
        // still stand at the end of the text.
        const TextLayout layout = LayOut(text, Random::InsideUnitCircle() * 100.0f);
        EXPECT_TRUE(std::ranges::is_sorted(layout.carets, {}, &Caret::offset));
        EXPECT_EQ(layout.carets.back().offset, text.size());
    }
}

}  // namespace
}  // namespace reef
