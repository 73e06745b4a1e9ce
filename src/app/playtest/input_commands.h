#pragma once

#include "app/playtest/script.h"
#include "engine/base/math.h"

// The commands that act as a player does, through the events that a window would push.

namespace reef::playtest {

class Runner;

/// Where a press lands on the object of that name. Throws `NotYet` when it is missing, hidden or covered.
Vector2 ClickPoint(const std::string& name);

void Click(Runner& runner, Words arguments);
void Type(Runner& runner, Words arguments);
void Drag(Runner& runner, Words arguments);
void Scroll(Runner& runner, Words arguments);
void Hold(Runner& runner, Words arguments);
void Release(Runner& runner, Words arguments);
void Tap(Runner& runner, Words arguments);
void Axis(Runner& runner, Words arguments);

}  // namespace reef::playtest
