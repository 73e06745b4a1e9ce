#pragma once

#include "engine/services/json.h"

namespace reef::framebench {

/// Plays round after round as a registered player for that many minutes of the game, with every frame drawn, menus
/// and summaries included. Prints a line of memory figures for each minute, and gives the peak and a few of them.
Json MeasureLongPlay(int minutes);

}  // namespace reef::framebench
