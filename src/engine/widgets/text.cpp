/*
 * Lays out, measures and draws a text, and keeps the results until something they depend on
 * changes. CurrentCache compares the text and style with those of the last call and forgets the
 * measurements and the box when they differ. LayoutIn then sets the text anew for a new box and
 * voids the glyph quads, which QuadsAt makes again at the scale of drawing. Populate relies on
 * that order: layout first, quads after.
 */
#include "engine/widgets/text.h"

#include <algorithm>

#include "engine/services/localization.h"
#include "engine/text/glyph_atlas.h"

namespace reef {
namespace {

/// While a text grows or shrinks, its glyphs are stretched by up to this factor before they are rasterised anew.
constexpr float kLargestStretch = 1.3f;

}  // namespace

/// All that has been worked out from one text in one style.
struct Text::Cache {
    std::string text;
    TextStyle style;

    std::optional<float> preferredWidth;
    std::optional<float> measuredWidth;
    float preferredHeight = 0;

    std::optional<Vector2> box;
    TextLayout layout;

    std::vector<GlyphQuad> quads;
    /// Pixels to a unit that the quads were made for; 0 when there are none.
    float quadScale = 0;
    // The quads are refused once the atlas has moved on from this generation.
    std::uint32_t atlasGeneration = 0;
    float lastScale = 0;
    std::int64_t lastDrawnFrame = -1;

    bool QuadsServe(float scale) const {
        if (quadScale == 0 || atlasGeneration != Service<GlyphAtlas>().generation()) return false;
        // Changing means drawn in the previous frame at another scale. Quads made at 1 still serve
        // at 1.2 while the text grows; if it then rests at 1.2, the next frame makes them anew.
        const bool isChanging = scale != lastScale && lastDrawnFrame == Clock::frameCount() - 1;
        return scale == quadScale || (isChanging && std::max(scale / quadScale, quadScale / scale) < kLargestStretch);
    }

    const std::vector<GlyphQuad>& QuadsAt(float scale) {
        if (!QuadsServe(scale)) {
            GlyphAtlas& atlas = Service<GlyphAtlas>();
            quads.clear();
            atlas.AppendQuads(layout, scale, quads);
            quadScale = scale;
            atlasGeneration = atlas.generation();
        }
        lastScale = scale;
        lastDrawnFrame = Clock::frameCount();
        return quads;
    }
};

REGISTER(Text)

Text::Text() : cache(std::make_unique<Cache>()) { raycastTarget = false; }

Text::~Text() = default;

void Text::SetTerm(std::string key) {
    term = std::move(key);
    if (term.empty()) return;
    Event<>& languageChanged = Service<Localization>().languageChanged;
    // Both Created and later calls come through here, so the check keeps the text from listening
    // twice.
    if (!languageChanged.HasListener(this)) languageChanged.AddListener(this, &Text::Translate);
    Translate();
}

void Text::Created() {
    Graphic::Created();
    SetTerm(term);
}

void Text::Translate() {
    if (term.empty()) return;
    const std::string& translation = Service<Localization>().Translate(term);
    // Without a translation the present text stays, and the key itself is shown only when there is
    // no text.
    if (!translation.empty() || text.empty()) text = translation.empty() ? term : translation;
}

void Text::Populate(GraphicMesh& mesh, const Rect& rect) {
    if (text.empty()) return;
    LayoutIn(rect.size());
    mesh.showsGlyphs = true;
    for (const GlyphQuad& quad : cache->QuadsAt(mesh.pixelsPerUnit)) {
        // A colour from the markup replaces the text's own but still fades with it: alpha 0.5 in a
        // text of alpha 0.5 gives 0.25.
        mesh.AddRect(Rect::Between(rect.min() + quad.min, rect.min() + quad.max),
                     quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color,
                     Rect::Between(quad.uvMin, quad.uvMax));
    }
}

float Text::PreferredWidth() {
    Cache& known = CurrentCache();
    // Rounded up, so that a box of just this width never wraps the last word.
    if (!known.preferredWidth) known.preferredWidth = std::ceil(MeasureText(text, known.style).x + 0.01f);
    return *known.preferredWidth;
}

float Text::PreferredHeight(float width) {
    if (text.empty()) return 0;
    // Widths that cause no wrapping become one. With a preferred width of 120, asking for 200 and
    // then 300 measures only once, at 120.
    if (!wrap || width <= 0 || width > PreferredWidth()) width = PreferredWidth();
    Cache& known = CurrentCache();
    if (known.measuredWidth != width) {
        known.measuredWidth = width;
        known.preferredHeight = std::ceil(MeasureText(text, known.style, width).y);
    }
    return known.preferredHeight;
}

TextStyle Text::style() const {
    const float size = maxFontSize ? std::min(fontSize, *maxFontSize) : fontSize;
    return {.size = size,
            .fontStyle = fontStyle,
            .alignment = alignment,
            .lineSpacing = lineSpacing,
            .richText = richText,
            .wrap = wrap,
            .truncate = truncate,
            .bestFit = bestFit,
            .minSize = std::min(minFontSize, size),
            .maxSize = size};
}

Text::Cache& Text::CurrentCache() {
    if (cache->text != text || cache->style != style()) {
        cache->text = text;
        cache->style = style();
        cache->preferredWidth.reset();
        cache->measuredWidth.reset();
        // Without a box the next LayoutIn must set the text again, which also voids the quads.
        cache->box.reset();
    }
    return *cache;
}

const TextLayout& Text::LayoutIn(Vector2 box) {
    Cache& known = CurrentCache();
    if (known.box != box) {
        // A copy, because changing the cached style would make CurrentCache see a new style at
        // every call.
        TextStyle fitting = known.style;
        // A text in the world usually has no rectangle, only a point to align to.
        if (box.x <= 0) fitting.wrap = fitting.bestFit = false;
        known.box = box;
        known.layout = LayOutText(text, fitting, box);
        known.quadScale = 0;
    }
    return known.layout;
}

}  // namespace reef
