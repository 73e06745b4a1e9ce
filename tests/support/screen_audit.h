#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/graphic.h"

// What a player sees of the interface in the frame last laid out: which texts can be read and where their letters
// stand, and which controls stand over others. Areas are pixels from the window's lower left, as on the canvases.

namespace reef {

struct SeenText {
    std::string words;
    /// The path of its object, to name it in a failure.
    std::string path;
    /// Round its letters, not its rectangle.
    Rect area;
    float alpha = 0;
    /// Its place in the order of drawing in the frame that found it.
    std::size_t drawnAt = 0;
};

/// A text whose letters show at more than this alpha can be read.
constexpr float kReadable = 0.5f;

/// Texts in the world and on the screen, from the back to the front, that show through the pictures over them at
/// more than that alpha.
std::vector<SeenText> ReadableTexts(float leastAlpha = kReadable);

/// Each pair of readable texts of one frame whose letters overlap where the lower still reads through what lies
/// between them, as
/// "first" / "second", one line each.
std::vector<std::string> OverlappingTexts(const std::vector<SeenText>& texts);

/// Where a graphic is seen, whether it stands in the world or on a canvas.
std::optional<Rect> SeenArea(const Graphic& graphic);

/// Each control drawn over another control, as "upper over lower", unless something opaque lies between the two
/// there: a dialog's panel hides the menu's buttons, a dimmer alone does not. A control that stands on its own panel,
/// as a close button on its corner, is that panel's; one that stands away from any panel is a stray.
std::vector<std::string> ControlsOverControls();

/// Each readable text on the screen, each control and each panel that a control stands on, that runs past the
/// window's edges, by its path.
std::vector<std::string> OutOfTheWindow();

bool Overlap(const Rect& a, const Rect& b);

}  // namespace reef
