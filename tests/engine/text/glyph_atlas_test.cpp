/*
 * Checks that glyphs are drawn at the right size, stored where their quads look, and kept within a
 * bounded atlas. Quads lays a text out and has the atlas add what it lacks; TakeNewGlyphs then
 * hands over the added pixels once. CenterOf gathers those into a copy, as a texture would, and
 * samples it through a quad. A new generation makes the earlier places void, so the copy is
 * emptied whenever the number changes.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/text/fonts.h"
#include "support/world_test.h"

namespace reef {
namespace {

class GlyphAtlasTest : public WorldTest {
protected:
    std::vector<GlyphQuad> Quads(std::string_view text, float size, float pixelsPerUnit = 1) {
        std::vector<GlyphQuad> quads;
        // Without wrapping, a large text stays on one line although the box is just 100 wide.
        atlas.AppendQuads(LayOutText(text, {.size = size, .wrap = false}, {100, 100}), pixelsPerUnit, quads);
        return quads;
    }

    // The v coordinate falls from uvMin to uvMax, so the difference is negative without abs.
    Vector2 TexelsOf(const GlyphQuad& quad) const { return glm::abs(quad.uvMax - quad.uvMin) * float(atlas.side()); }

    /// As the texture that mirrors the atlas has it, alpha not multiplied in.
    Color CenterOf(const GlyphQuad& quad) {
        if (atlas.generation() != generation) stored.clear();
        generation = atlas.generation();
        // This uses the new glyphs up, so a test that calls CenterOf can't count them afterwards.
        for (GlyphAtlas::Placed& glyph : atlas.TakeNewGlyphs()) stored.push_back(std::move(glyph));
        const glm::ivec2 texel = (quad.uvMin + quad.uvMax) / 2.0f * float(atlas.side());
        for (const GlyphAtlas::Placed& glyph : stored) {
            const glm::ivec2 within = texel - glm::ivec2(glyph.x, glyph.y);
            if (within.x < 0 || within.y < 0 || within.x >= glyph.width || within.y >= glyph.height) continue;
            // Rows follow one another without gaps, four bytes a texel.
            const std::uint8_t* rgba = &glyph.rgba[(within.y * glyph.width + within.x) * 4];
            return Color{float(rgba[0]), float(rgba[1]), float(rgba[2]), float(rgba[3])} * (1 / 255.0f);
        }
        // No stored glyph covers the texel. The zero alpha makes a lost glyph fail the checks for
        // 1.
        return Color{1, 1, 1, 0};
    }

    GlyphAtlas atlas;
    std::vector<GlyphAtlas::Placed> stored;
    std::uint32_t generation = 0;
};

TEST_F(GlyphAtlasTest, GlyphsHaveOneTexelForEachPixelAtAnyScale) {
    for (const float scale : {1.0f, 1.5f, 3.0f}) {
        // The second letter, since its place depends on the width of the first and would fall
        // between pixels if it were not rounded.
        const GlyphQuad quad = Quads("aH", 24, scale).at(1);
        EXPECT_THAT((quad.max - quad.min) * scale, IsNear(TexelsOf(quad), 0.01f));
        EXPECT_THAT(quad.min * scale, IsNear(glm::round(quad.min * scale), 0.01f));
        // A capital is about 0.72 of the size: 17.28 units here, at each scale, with one unit of
        // room for whole pixels.
        EXPECT_NEAR(quad.max.y - quad.min.y, 24 * 0.72f, 1);
    }
}

TEST_F(GlyphAtlasTest, LettersAreWhiteToBeTintedAndEmojiKeepTheirColours) {
    // The first letter has no colour of its own, the second takes the tag's green, and the emoji
    // inside the same tag stays white so that its picture is not tinted.
    const auto quads = Quads("I<color=#00ff00>I🔴</color>", 60);

    EXPECT_FLOAT_EQ(CenterOf(quads.at(0)).a, 1);
    EXPECT_FALSE(quads.at(0).color);
    EXPECT_EQ(quads.at(1).color, Color::green);
    EXPECT_EQ(quads.at(2).color, Color::white);
    EXPECT_GT(CenterOf(quads.at(2)).r, 2 * CenterOf(quads.at(2)).b);
}

TEST_F(GlyphAtlasTest, OnlyNewGlyphsChangeItAndEachGoesWhereItsQuadLooks) {
    EXPECT_EQ(atlas.TakeNewGlyphs().size(), 0u);
    EXPECT_EQ(Quads("Spin", 40).size(), 4u);
    EXPECT_EQ(atlas.TakeNewGlyphs().size(), 4u);
    // The same letters at the same size in another order add nothing.
    Quads("nipS", 40);
    EXPECT_EQ(atlas.TakeNewGlyphs().size(), 0u);

    const GlyphQuad quad = Quads("W", 90).at(0);
    const std::vector<GlyphAtlas::Placed> glyphs = atlas.TakeNewGlyphs();
    ASSERT_EQ(glyphs.size(), 1u);
    const GlyphAtlas::Placed& glyph = glyphs[0];
    const float side = float(atlas.side());
    EXPECT_EQ(glyph.x, quad.uvMin.x * side);
    EXPECT_EQ(glyph.x + glyph.width, quad.uvMax.x * side);
    // The top row of the glyph lies at uvMax.y, as v runs against the rows.
    EXPECT_EQ(glyph.y, quad.uvMax.y * side);
    EXPECT_EQ(glyph.y + glyph.height, quad.uvMin.y * side);
    EXPECT_EQ(glyph.rgba.size(), std::size_t(glyph.width * glyph.height * 4));
}

TEST_F(GlyphAtlasTest, AFullAtlasStartsAfreshWithinItsBoundAndTheTextThatFilledItIsWhole) {
    // Fifteen sizes from 100 to 324, each new to the atlas, so it has to start afresh several
    // times.
    for (float size = 100; size < 340; size += 16) {
        const auto quads = Quads("IABCDEFGHKMNOPQRSUVWXYZabdeghkmnopq", size);
        EXPECT_FLOAT_EQ(CenterOf(quads.at(0)).a, 1) << size;
    }
    EXPECT_GT(atlas.generation(), 3u);
    EXPECT_EQ(atlas.side(), 2048);
}

TEST_F(GlyphAtlasTest, AFullAtlasGrowsOnlyWhenItFillsAgainSoon) {
    // Each size is new to it, so that it fills.
    float size = 20;
    // Adds the letters at one new size after another until the generation changes. The size
    // carries on between calls, because a repeated one could be found in the atlas already; the
    // bound of 97 ends the loop if it never fills.
    const auto fill = [&] {
        const std::uint32_t start = atlas.generation();
        for (; atlas.generation() == start && size < 97; ++size) Quads("ABCDEFGHKMNOPQRSUVWXYZabdeghkmnopq", size);
        ASSERT_GT(atlas.generation(), start) << "It never filled";
    };
    Quads("A", 20);
    fill();
    EXPECT_EQ(atlas.side(), 1024) << "full at once";
    // Over a minute passes before the second fill and about ten seconds before the third. Just the
    // short gap doubles the side, from 1024 to 2048.
    RunFor(61);
    fill();
    EXPECT_EQ(atlas.side(), 1024) << "full a minute later: the texts that filled it are gone";
    RunFor(10);
    fill();
    EXPECT_EQ(atlas.side(), 2048) << "full again within seconds";
}

TEST_F(GlyphAtlasTest, AnEmojiBecomesASquarePicture) {
    const GlyphBitmap picture = Service<Fonts>().EmojiBitmap("🔵");

    ASSERT_GE(picture.width, 128);
    ASSERT_EQ(picture.height, picture.width);
    // The middle of the middle row. A blue disc has far more blue than red there, while the first
    // pixel, a corner, is transparent.
    const std::uint8_t* center = &picture.pixels[(picture.height / 2 * picture.width + picture.width / 2) * 4];
    EXPECT_GT(center[2], 2 * center[0]);
    EXPECT_EQ(picture.pixels[3], 0);
    // A plain letter has no emoji picture, and the result is empty instead of an error.
    EXPECT_TRUE(Service<Fonts>().EmojiBitmap("x").pixels.empty());
}

}  // namespace
}  // namespace reef
