#pragma once

#include "app/playtest/expression.h"

namespace reef::playtest {

/// The font size of the smallest readable text on the screen, as a fraction of the screen's height, with the text
/// and its object named in its words. Texts in the world, and those that are faded or out of sight, do not count.
/// 1 when there is none.
Operand SmallestText();

}  // namespace reef::playtest
