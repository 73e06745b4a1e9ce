/*
 * Formats numbers and lists by pattern, reads numbers strictly, and holds the small text helpers
 * that both need. A number's pattern is tried as a letter with a count, then as a picture of
 * digits, and either becomes a `NumberStyle` that `Styled` carries out. `FormatList` fills places
 * in braces and hands their patterns to the same path. The marks for decimals and groups are
 * shared by the whole program, so setting them changes all later styled output.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace reef {

namespace {

constexpr int kMostDecimals = 15;
constexpr int kWidestPlace = 1000;
constexpr auto kNowhere = std::string_view::npos;

// A static inside a function is made at the first call, so the marks are ready even for code that
// runs before `main`.
NumberMarks& marksShown() {
    static NumberMarks marks;
    return marks;
}

/// How a pattern wants its number written.
struct NumberStyle {
    // Prefix and suffix may be views into the pattern, which must outlive the style.
    std::string_view prefix;
    std::string_view suffix;
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool isGrouped = false;
};

// Reads "N", "F2", "P0" or "D5"; the pattern must not be empty. Without a count there are 2
// decimals. A letter followed by anything but a number gives nothing, so that the text can still
// be read as a picture.
std::optional<NumberStyle> LetterStyle(std::string_view pattern) {
    const std::optional<int> given = ParseInt(pattern.substr(1));
    if (!given && pattern.size() > 1) return {};
    const int count = std::clamp(given.value_or(2), 0, kMostDecimals);
    switch (pattern.front()) {
        case 'N':
        case 'n': return NumberStyle{.leastDecimals = count, .mostDecimals = count, .isGrouped = true};
        case 'F':
        case 'f': return NumberStyle{.leastDecimals = count, .mostDecimals = count};
        case 'P':
        case 'p': return NumberStyle{.suffix = "%", .leastDecimals = count, .mostDecimals = count};
        case 'D':
        // The default count of 2 is meant for decimals, so a bare "D" asks for one digit.
        case 'd': return NumberStyle{.leastDigits = given ? std::max(count, 1) : 1};
        default: return {};
    }
}

// Splits the pattern around its digit places. "about #,##0.0# m" gives the prefix "about ", the
// suffix " m", at least one whole digit, one to two decimals, and grouping because of the comma.
std::optional<NumberStyle> PictureStyle(std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t last = pattern.find_last_of("0#");
    if (last == kNowhere) return {};
    const std::string_view picture = pattern.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point the whole part fills the picture, and the minimum keeps `substr` from
    // starting beyond the end, which would throw.
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()), kMostDecimals);
    return NumberStyle{
        .prefix = pattern.substr(0, first),
        .suffix = pattern.substr(last + 1),
        .leastDigits = static_cast<int>(std::ranges::count(whole, '0')),
        .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
        .mostDecimals = static_cast<int>(decimals.size()),
        .isGrouped = whole.find(',') != kNowhere,
    };
}

std::string Styled(double value, const NumberStyle& style) {
    // Goes by the suffix, so "P" and a picture that ends in "%" are both scaled: 0.25 becomes 25.
    if (style.suffix.find('%') != kNowhere) value *= 100;
    const double scaled = std::round(std::abs(value) * std::pow(10.0, style.mostDecimals));
    // Zero starts as empty text, so that a picture such as "#" shows no digit for it.
    std::string whole = fmt::format("{:0>{}}", scaled == 0 ? "" : fmt::format("{:.0f}", scaled),
                                    style.leastDigits + style.mostDecimals);
    std::string decimals = whole.substr(whole.size() - style.mostDecimals);
    whole.resize(whole.size() - decimals.size());

    while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
    const NumberMarks& marks = numberMarks();
    if (style.isGrouped && std::ssize(whole) >= marks.fewestGroupedDigits) {
        // Works from the right, so the places still to come do not shift. In "1234567" the marks
        // go in at 4 and then at 1; stopping above 0 avoids one in front.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, marks.group);
    }
    // No minus once rounding has left nothing: -0.001 with two decimals is "0.00".
    return fmt::format("{}{}{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", style.prefix, whole,
                       decimals.empty() ? "" : marks.decimal, decimals, style.suffix);
}

std::string ArgumentText(const FormatArgument& argument, std::string_view pattern) {
    return std::visit(
        [pattern]<class T>(const T& value) {
            // A pattern has no effect on text. Numbers are widened to double to be styled.
            if constexpr (!std::is_same_v<T, std::string>) {
                if (!pattern.empty()) return FormatNumber(static_cast<double>(value), pattern);
            }
            return fmt::format("{}", value);
        },
        argument.value);
}

/// The text for what stands between two braces: "index,width:pattern".
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    // The first colon ends the head before a comma is looked for, so the comma in "0:#,##0" is not
    // taken for a width.
    const std::size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    // No comma means width 0, while a width that cannot be read leaves this empty and the place
    // unfilled.
    const std::optional<int> width = comma == kNowhere ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return {};
    if (!width || *width < -kWidestPlace || *width > kWidestPlace) return {};

    std::string text = ArgumentText(arguments.begin()[*index], colon == kNowhere ? "" : place.substr(colon + 1));
    // Counts UTF-8 characters by passing over continuation bytes, so an accented letter of two
    // bytes takes up one column.
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(*width) - characters), ' ');
    // A negative width puts the blanks behind: "ab" in "{0,-5}" gets three after it.
    return *width < 0 ? text + padding : padding + text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped here. "+-5" is left as it is and refused,
    // as it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" is refused, as are numbers out of range, infinity
    // and NaN.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return {};
    return number;
}

// Shifts the 26 ASCII letters alone; the bytes of other UTF-8 characters stay as they are.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

}  // namespace

void SetNumberMarks(NumberMarks marks) { marksShown() = std::move(marks); }

const NumberMarks& numberMarks() { return marksShown(); }

std::string FigureAsData(std::string_view figure, bool isGrouped) {
    const NumberMarks& marks = numberMarks();
    std::string data(figure);
    // Groups must go before the decimal mark becomes a point. With "." for groups and "," for
    // decimals, "1.234,5" becomes "1234,5" and then "1234.5"; the other way round the decimal
    // point would be lost too.
    if (isGrouped && !marks.group.empty()) data = ReplaceAll(data, marks.group, "");
    if (!marks.decimal.empty() && marks.decimal != ".") data = ReplaceAll(data, marks.decimal, ".");
    return data;
}

std::string FormatNumber(double value, std::string_view pattern) {
    std::optional<NumberStyle> style;
    // Infinity and NaN have no digits to style, so they skip the pattern, as does a number whose
    // pattern is neither letter nor picture.
    if (!pattern.empty() && std::isfinite(value)) {
        style = LetterStyle(pattern);
        if (!style) style = PictureStyle(pattern);
    }
    if (style) return Styled(value, *style);
    // A float that was widened on the way here should not show the digits that this added.
    const auto narrow = static_cast<float>(value);
    // 0.1f arrives as 0.10000000149011612 and is shown as 0.1. Whole values are written as
    // doubles, so that large ones keep all their digits.
    return narrow == value && value != std::trunc(value) ? fmt::format("{}", narrow) : fmt::format("{}", value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : kNowhere;
        // Doubled braces are tested before a place is filled, so "{{0}}" comes out as "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
        } else if (auto filled =
                       close == kNowhere ? std::nullopt : FillPlace(pattern.substr(1, close - 1), arguments)) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // A place that cannot be filled stays in the text as written: "{9}" with two arguments
            // remains "{9}".
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

// Returns a view into `text`, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string replaced;
    // Empty `what` skips the loop, as it would be found at once without end. Text put in is not
    // searched again, so replacing "a" with "aa" comes to an end.
    for (std::size_t at; !what.empty() && (at = text.find(what)) != kNowhere; text.remove_prefix(at + what.size())) {
        replaced.append(text.substr(0, at)).append(with);
    }
    return replaced.append(text);
}

// Keeps empty pieces: "a,,b" gives three, and empty text gives one, so the result has at least one
// piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != kNowhere; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    // The first piece is told by its address, as a later one may hold the same text.
    for (const std::string& piece : pieces) joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    return joined;
}

}  // namespace reef
