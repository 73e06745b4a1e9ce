#pragma once

#include <ctime>
#include <vector>

namespace reef::framebench {

/// Measures from its making, on one of the system's clocks.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC);

    double seconds() const;
    double milliseconds() const { return seconds() * 1000; }

private:
    clockid_t clock;
    double start;
};

/// The readings of one figure. There must be at least one before any is asked for.
class Samples {
public:
    void Add(double value) { values.push_back(value); }

    double mean() const;
    double median() const { return Percentile(50); }
    double Percentile(double percent) const;

private:
    std::vector<double> values;
};

/// Includes the loading of libraries, and is exact to a hundredth of a second.
double SecondsSinceLaunch();
double PeakMegabytes();

}  // namespace reef::framebench
