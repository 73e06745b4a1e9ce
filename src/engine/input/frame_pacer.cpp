/*
 * Holds the caller back to a given frame rate by sleeping until a due time that moves on with each
 * frame.
 */
#include "engine/input/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace reef {

using namespace std::chrono;

float FramePacer::WaitForFrame(int framesPerSecond) {
    due = NextDue(due, steady_clock::now(), framesPerSecond);
    std::this_thread::sleep_until(due);
    const TimePoint now = steady_clock::now();
    return duration<float>(now - std::exchange(lastFrame, now)).count();
}

FramePacer::TimePoint FramePacer::NextDue(TimePoint due, TimePoint now, int framesPerSecond) {
    // At 50 frames a second, a frame due at 100 ms is followed by one at 120 ms, even if it woke
    // at 103; if it is already 150, the next is due at once. The rate must not be 0, as it
    // divides.
    return std::max(due + nanoseconds(seconds(1)) / framesPerSecond, now);
}

}  // namespace reef
