#pragma once

namespace reef {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic, Black };

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// How a text is set in its box. Sizes are in layout units.
struct TextStyle {
    float size = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;   ///< Whether tags are read; see `ParseMarkup`.
    bool wrap = true;       ///< Break lines at the width of the box.
    bool truncate = false;  ///< Leave out the lines below the box. The first line always stays.
    /// Use, instead of `size`, the largest whole size from `minSize` to `maxSize` at which the text fits the box
    /// with no word split.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace reef
