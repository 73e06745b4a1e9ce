#pragma once

#include "engine/scene/component.h"

namespace reef {

/// What its object asks of a layout group. Without a preferred size it asks for the size of its `RectTransform`,
/// and where that is 0, for the size of its content.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = 0;
    float minHeight = 0;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Its share of the room that is left over, or lacking.
    float flexibleWidth = 0;
    float flexibleHeight = 0;

    DESCRIBE(LayoutElement,
             FIELDS(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight),
             AT_LEAST(minWidth, 0), AT_LEAST(minHeight, 0), AT_LEAST(preferredWidth, 0), AT_LEAST(preferredHeight, 0),
             AT_LEAST(flexibleWidth, 0), AT_LEAST(flexibleHeight, 0))
};

/// Sizes its object to the text or the layout group on it.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    DESCRIBE(ContentSizeFitter, FIELDS(fitWidth, fitHeight))
};

}  // namespace reef
