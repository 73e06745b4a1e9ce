/*
 * Measures and places a name and its figure. The preferred sizes describe a single row, while
 * Arrange decides from the real width whether to keep that row or to stack the two.
 */
#include "game/slots/screen/readout_layout.h"

#include <algorithm>

#include "engine/widgets/system/layout.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(ReadoutLayout)

float ReadoutLayout::PreferredWidth() {
    const std::vector<RectTransform*>& children = CollectChildren();
    // There is one gap fewer than there are children. The count is unsigned, so without the max an
    // empty layout would wrap round to a huge width.
    float width = padding.total().x + spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    for (RectTransform* child : children) width += Layout::PreferredSize(*child, 0, 0);
    return width;
}

float ReadoutLayout::PreferredHeight(float width) {
    float height = 0;
    for (RectTransform* child : CollectChildren()) height = std::max(height, Layout::PreferredSize(*child, 1, width));
    return height + padding.total().y;
}

void ReadoutLayout::Arrange(const Rect& rect) {
    const std::vector<RectTransform*>& children = CollectChildren();
    if (children.size() != 2) return;
    RectTransform& name = *children[0];
    RectTransform& figure = *children[1];
    const Rect area = padding.Shrink(rect);
    const float nameWidth = Layout::PreferredSize(name, 0, area.width);
    // A figure that fits by shrinking may shrink as far as its text allows.
    const Ref<Text> text = figure.GetComponent<Text>();
    // With a smallest size of 10 and a font size of 40 this is 0.25, so a figure that prefers 200
    // is counted as 50. The test for a size above 0 guards the division.
    const float shrinking =
        text && text->bestFit && text->fontSize > 0 ? std::min(1.f, text->minFontSize / text->fontSize) : 1;
    const float figureWidth = Layout::PreferredSize(figure, 0, area.width) * shrinking;
    if (nameWidth + spacing + figureWidth <= area.width) {
        Layout::SetCell(name, {area.x, area.y, nameWidth, area.height});
        // The figure gets all the room that is left, not just the width it was counted at.
        Layout::SetCell(figure, {area.x + nameWidth + spacing, area.y, area.width - nameWidth - spacing, area.height});
        return;
    }
    const float half = area.height / 2;
    Layout::SetCell(name, {area.x, area.y + half, area.width, half});
    Layout::SetCell(figure, {area.x, area.y, area.width, half});
}

}  // namespace reef
