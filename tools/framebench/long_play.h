#pragma once

#include "engine/services/json.h"

namespace reef::framebench {

/// Plays round after round as a registered player for that many minutes of the game, with every frame drawn, menus
/// and summaries included: off screen, or in a window of the desktop as the game itself draws. Prints a line of
/// memory figures for each minute, and gives the peak and all those lines.
Json MeasureLongPlay(int minutes, bool inWindow);

}  // namespace reef::framebench
