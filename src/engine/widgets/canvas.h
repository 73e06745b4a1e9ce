#pragma once

#include "engine/scene/component.h"

namespace reef {

/// The root of a tree of widgets, which are drawn parents first, in the order of the tree. Disabling a canvas hides
/// all below it, and leaves it running.
///
/// A screen canvas covers the window and scales so that `designSize` just fits: one side is as long as designed, the
/// other at least so. World positions on it are pixels from the window's lower left corner.
class Canvas : public Component {
public:
    enum class RenderMode { Screen, World };

    /// A canvas within another takes that one's mode and scale.
    RenderMode renderMode = RenderMode::Screen;
    /// Higher ones are drawn on top, and newer ones among equals. Within another canvas, 0 keeps its place in
    /// the tree; any other order lifts it out, also from under masks.
    int sortingOrder = 0;
    Vector2 designSize{1280, 720};

    bool isRoot() const;
    /// Pixels to a layout unit, on a screen canvas.
    float scaleFactor() const;

    DESCRIBE(Canvas, FIELDS(renderMode, sortingOrder, designSize), AT_LEAST(designSize, 1))

private:
    friend class WidgetSystem;

    void Created() override;

    void CoverScreen();
};

}  // namespace reef
