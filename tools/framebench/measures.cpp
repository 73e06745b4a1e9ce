/*
 * Reads times and memory from the system and sums up samples. A stopwatch keeps its clock, since
 * readings of different clocks have no common zero to subtract from.
 */
#include "framebench/measures.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/format.h"

namespace reef::framebench {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

Stopwatch::Stopwatch(clockid_t clock) : clock(clock), start(Read(clock)) {}

double Stopwatch::seconds() const { return Read(clock) - start; }

double Samples::mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size()); }

// Takes a sample as it is, without interpolating, and rounds the index down: the median of four is
// index 1, the second smallest.
double Samples::Percentile(double percent) const {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

double SecondsSinceLaunch() {
    // Counted from the bracket that closes the program's name, which may itself hold blanks.
    constexpr int kStartTimeField = 20;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    // The bracket itself is field 0, which makes field 20 the start in clock ticks since boot, the
    // same zero as CLOCK_BOOTTIME.
    const double ticks = ParseDouble(Split(status.substr(status.rfind(')')), ' ').at(kStartTimeField)).value();
    return Read(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace reef::framebench
