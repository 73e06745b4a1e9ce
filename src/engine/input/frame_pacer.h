#pragma once

#include <chrono>

namespace reef {

/// Spaces frames evenly, by the machine's clock.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float WaitForFrame(int framesPerSecond);

    /// When the frame after one that was due at `due` should begin. Oversleeping is made up for, so that the
    /// rate is exact; a frame that ran long is not, so that no burst of frames follows it.
    static TimePoint NextDue(TimePoint due, TimePoint now, int framesPerSecond);

private:
    TimePoint due;
    TimePoint lastFrame = std::chrono::steady_clock::now();
};

}  // namespace reef
