#pragma once

#include <optional>

#include "engine/widgets/system/display_list.h"

// Where the player sees the graphics of the last layout, in pixels from the window's lower left: for keeping passing
// texts clear of each other and of what must stay in view.

namespace reef {

class Text;

/// Of a rectangle of the item's own space, within what its masks leave. One in the world is seen through the main
/// camera; nothing while it is behind the camera or off the screen.
std::optional<Rect> SeenArea(const DisplayItem& item, bool inWorld, const Rect& local);

/// What the item draws on, in its own space: a sprite in the world is as large as it says, not as its rectangle.
Rect DrawnRect(const DisplayItem& item);

/// Round the letters of a text set in `box`, in its own space: its lines, less the room above the capitals and
/// below most of the descenders. Nothing for a text without a letter.
std::optional<Rect> LettersOf(Text& text, const Rect& box);

Rect Union(const Rect& a, const Rect& b);
/// Whether they share more than `least` pixels across and up.
bool Overlaps(const Rect& a, const Rect& b, float least = 0);

}  // namespace reef
