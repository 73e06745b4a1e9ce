#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/text_style.h"
#include "engine/widgets/graphic.h"

namespace reef {

struct TextLayout;

/// A text on a canvas or in the world. It is set again only when it, its style or its rectangle has changed.
/// The pointer goes through it, unless `raycastTarget` is set.
class Text : public Graphic {
public:
    std::string text;
    /// A key of the term tables. Its translation replaces `text` at the start and whenever the language changes.
    std::string term;
    float fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    /// Whether `<b>`, `<i>` and `<color>` are read. Switch it off, or use `EscapeMarkup`, for text from outside.
    bool richText = true;
    bool wrap = true;
    /// Leaves out the lines below the rectangle.
    bool truncate = false;
    /// Shrinks from `fontSize`, down to `minFontSize`, until it fits the rectangle.
    bool bestFit = false;
    /// On a screen canvas of the 1280 x 720 design, 16 is the least that reads on a phone held sideways.
    float minFontSize = 16;
    /// Drawn no larger than this, whatever `fontSize` says: for a label whose size its callers set.
    std::optional<float> maxFontSize;

    Text();
    ~Text() override;

    void SetText(std::string value) { text = std::move(value); }
    void SetTerm(std::string key);
    /// As it stands in its rectangle.
    const TextLayout& layout() { return LayoutIn(rectTransform().rect().size()); }

    void Populate(GraphicMesh& mesh, const Rect& rect) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    DESCRIBE(Text,
             FIELDS(text, term, fontSize, fontStyle, alignment, lineSpacing, richText, wrap, truncate, bestFit,
                    minFontSize, maxFontSize),
             AT_LEAST(fontSize, 0), AT_LEAST(lineSpacing, 0), AT_LEAST(minFontSize, 0), AT_LEAST(maxFontSize, 0),
             OPERATIONS(SetText, SetTerm))

private:
    struct Cache;

    void Created() override;

    void Translate();
    TextStyle style() const;
    Cache& CurrentCache();
    const TextLayout& LayoutIn(Vector2 box);

    std::unique_ptr<Cache> cache;
};

}  // namespace reef
