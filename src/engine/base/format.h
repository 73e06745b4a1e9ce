#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// The number and text formats that designers write in data and term tables. None depends on the machine's locale.

namespace reef {

/// How the player's language writes a figure: the mark between groups of three digits, the one before decimals, and
/// the fewest digits of a whole number that are grouped at all (Spanish writes "1250" but "12.500").
struct NumberMarks {
    std::string group = ",";
    std::string decimal = ".";
    int fewestGroupedDigits = 4;
};

/// The localization sets those of the chosen language, and puts these back when the world ends.
void SetNumberMarks(NumberMarks marks);
const NumberMarks& numberMarks();

/// "N0" (grouped digits), "F1" (fixed decimals), "D3", "P0", or a picture such as "0.00", "00",
/// "#,##0.#" or "0%", where "," and "." stand for the marks of `numberMarks()`. Halves round away from zero.
/// Without a pattern: the shortest exact form, with a point, as data and files write it.
std::string FormatNumber(double value, std::string_view pattern = {});
/// A figure that a pattern wrote, or that the player typed, in the language's marks, as data writes it: with a point
/// before its decimals and, when `isGrouped`, without the marks between its groups of digits. So "1.234,5" in Spanish
/// gives "1234.5", ready for `ParseFloat`.
std::string FigureAsData(std::string_view figure, bool isGrouped = true);

/// One argument of `Format`.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string(argument ? "True" : "False");
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<std::int64_t>(argument);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = argument;
        } else {
            value = std::string(argument);
        }
    }

    std::variant<std::string, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the places "{0}", "{1:N0}" and "{0,-20}" of a composite pattern; "{{" and "}}" are braces.
/// A place that is malformed or has no argument stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// Each reads the whole text but for blanks around it, and gives nothing when the number does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
/// Of the ASCII letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace reef
