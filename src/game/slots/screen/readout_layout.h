#pragma once

#include "engine/widgets/layout_groups.h"

namespace reef {

/// A name and its figure side by side in one row, the name on the left and the figure on the right. Where the two
/// do not fit the row at their sizes, the name takes the upper half and the figure the lower, so that neither needs
/// to shrink past reading to stay clear of the other.
class ReadoutLayout : public LayoutGroup {
public:
    /// The least room between the name and the figure in a row.
    float spacing = 0;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& rect) override;

    DESCRIBE(ReadoutLayout, FIELDS(spacing), AT_LEAST(spacing, 0))
};

}  // namespace reef
