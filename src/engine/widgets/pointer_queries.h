#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

// Questions about the screen canvases as they were last laid out. Points are pixels from the window's lower left.

namespace reef {

/// Whether the mouse or any finger is over a widget that takes the pointer.
bool IsPointerOverInterface();

/// The object whose graphic a press at that point would hit.
Ref<GameObject> TopmostWidgetAt(Vector2 point);
/// The same and all that it covers, topmost first.
std::vector<Ref<GameObject>> WidgetsAt(Vector2 point);

/// What the masks leave of a widget's rectangle. Nothing when it is inactive, faded out, on a disabled canvas, or
/// on no screen canvas.
std::optional<Rect> ScreenRectOf(const GameObject& widget);
/// Whether it is seen, and a press on the middle of that would hit it or a part of it.
bool IsInReach(const GameObject& widget);

}  // namespace reef
