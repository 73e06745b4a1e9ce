/*
 * Converts between a tick count, calendar fields and text. The calendar work is left to
 * `std::chrono`, counting days from the first day of year 1, and the time of day is what remains
 * after whole days are divided out. Text is read by splitting it into two triples of numbers, and
 * written by going through the pattern one run of equal letters at a time.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "engine/base/format.h"

namespace reef {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * DateTime::kSecondsPerDay;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

// Division cuts towards zero, so this needs ticks that are not negative.
chrono::year_month_day Calendar(DateTime time) { return kFirstDay + chrono::days(time.ticks / kTicksPerDay); }

/// Three numbers, each from 0 to 9999.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator) {
    const std::vector<std::string> pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size()) return {};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Unreadable pieces become -1 and so fail the same range test as negative numbers.
        numbers[i] = ParseInt(pieces[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > 9999) return {};
    }
    return numbers;
}

// The run's length sets the least number of digits: March is "3" for M and "03" for MM, while MMM
// cuts its name to "Mar".
std::string FieldText(DateTime time, char letter, std::size_t count) {
    const auto padded = [count](std::int64_t number) { return fmt::format("{:0{}}", number, count); };
    // Seconds since midnight. 18:05:09 is 65109, from which 65109 / 3600 = 18, 1085 % 60 = 5 and
    // 65109 % 60 = 9.
    const std::int64_t second = time.ticks % kTicksPerDay / DateTime::kTicksPerSecond;
    switch (letter) {
        case 'y': return padded(count > 2 ? time.year() : time.year() % 100);
        case 'M':
            if (count <= 2) return padded(time.month());
            return std::string(kMonths[time.month() - 1].substr(0, count == 3 ? 3 : std::string_view::npos));
        case 'd': return padded(time.day());
        case 'H': return padded(second / 3600);
        case 'm': return padded(second / 60 % 60);
        case 's': return padded(second % 60);
        default: return std::string(count, letter);
    }
}

}  // namespace

// Does not check its numbers; `Parse` does so before it calls this.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    return {(date - kFirstDay).count() * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::FromSystem() {
    // Seconds and fraction come from a single reading, so they belong together even when a second
    // is just turning over.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const DateTime second =
        Of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // Nanoseconds to ticks of 100 ns: a quarter of a second adds 2,500,000.
    return {second.ticks + now.tv_nsec / 100};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    const std::size_t gap = text.find_first_of(" T");
    const auto date = ParseTriple(text.substr(0, gap), '-');
    // A date alone means midnight. Once there is a gap, all three parts of the time must follow,
    // so "18:05" is refused.
    const auto time = ParseTriple(gap == std::string_view::npos ? "0:0:0" : text.substr(gap + 1), ':');
    if (!date || !time) return {};

    const auto [year, month, day] = *date;
    const auto [hour, minute, second] = *time;
    // Month and day are bounded before they reach `chrono`, whose types need not hold numbers
    // above 255 unchanged. `ok()` then refuses zeros and days such as 30 February.
    const bool isDate = year >= 1 && month <= 12 && day <= 31 && (chrono::year(year) / month / day).ok();
    if (!isDate || hour > 23 || minute > 59 || second > 59) return {};
    return Of(year, month, day, hour, minute, second);
}

int DateTime::year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }
DateTime DateTime::date() const { return {ticks - ticks % kTicksPerDay}; }

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr double kTenThousandYears = 3.2e11;
    const std::int64_t step =
        std::llround(std::clamp(seconds, -kTenThousandYears, kTenThousandYears) * kTicksPerSecond);
    // Stops at the start of year 1 and at the last second of 9999, so the result still has a
    // four-digit year.
    return {std::clamp<std::int64_t>(ticks + step, 0, Of(9999, 12, 31, 23, 59, 59).ticks)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as integers, because a double cannot hold ticks of present-day dates exactly.
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // The length of the run of equal characters at the front; the minimum covers a run that
        // reaches the pattern's end.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FieldText(*this, pattern.front(), run);
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace reef
