/*
 * Steps the shared time down frame by frame, turns it into text and switches the object on or off
 * after a delay.
 */
#include "game/core/timers/countdown.h"

#include <algorithm>

#include "engine/base/format.h"

namespace reef {

REGISTER(Countdown, SimpleTimerObject)

void Countdown::EnableGameObject(float delay) {
    CallAfter(delay, [this] { gameObject().SetActive(true); });
}

void Countdown::DisableGameObject(float delay) {
    CallAfter(delay, [this] { gameObject().SetActive(false); });
}

void Countdown::CountFrame() {
    // Nothing stops at zero here, so the last frame can leave a negative rest.
    timer.AddTime(-(useUnscaledTime ? Clock::realDeltaTime() : Clock::deltaTime()) * timeSpeedMultiplier);
}

std::string Countdown::FormatRemaining(std::string_view timeFormat, std::string_view minutesPattern) const {
    // The clamp hides a negative rest. 125.37 seconds become 125370 ms, so 2 minutes, 5 seconds
    // and 3 tenths; minutes start again at 0 after 59.
    const int milliseconds = std::max(0, RoundToInt(timer.secondsRemaining * 1000.0));
    const int tenths = milliseconds % 1000 / 100;
    const int seconds = milliseconds / 1000;
    return Format(timeFormat, FormatNumber(seconds / 60 % 60, minutesPattern), FormatNumber(seconds % 60, "00"),
                  FormatNumber(tenths));
}

}  // namespace reef
