#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reef {

/// A date and a time of day, without a zone. The present is `Clock::now()`.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr int kSecondsPerDay = 86'400;

    /// Units of 100 ns since the start of 0001-01-01.
    std::int64_t ticks = 0;

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The machine's local time. Only the clock should ask.
    static DateTime FromSystem();
    /// "2024-3-7" or "2024-03-07 18:05:09"; a "T" may stand for the blank.
    static std::optional<DateTime> Parse(std::string_view text);

    int year() const;
    int month() const;
    int day() const;
    /// The start of the day.
    DateTime date() const;

    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    double DaysSince(DateTime earlier) const { return SecondsSince(earlier) / kSecondsPerDay; }

    /// Knows yyyy, yy, M to MMMM, d, dd, H, HH, m, mm, s and ss; anything else stands for itself.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace reef
