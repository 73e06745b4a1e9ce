/*
 * Covers the way from values to text and back: numbers, composite patterns, colours and dates.
 * FormatNumber and Format write with the number marks last given to SetNumberMarks, and
 * FigureAsData reads with them. These marks are shared by the whole program, so a test that
 * changes them puts the defaults back at its end. Parsing yields an empty result for bad text
 * instead of throwing.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include "engine/base/color.h"
#include "engine/base/date_time.h"

namespace reef {
namespace {

TEST(FormatTest, Numbers) {
    // Halves are rounded away from zero, so 2.25 gives 2.3, and -0.2 loses its sign along with its
    // digits. With no pattern, 0.1f is written as 0.1 although widening it to double adds stray
    // digits.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.5, "N0", "1,234,568"},
        {-1234, "N0", "-1,234"},
        {-0.2, "N0", "0"},
        {999, "N", "999.00"},
        {2.25, "F1", "2.3"},
        {0.05, "0.00", "0.05"},
        {7, "00", "07"},
        {1500.5, "#,##0.##", "1,500.5"},
        {0.256, "0.0%", "25.6%"},
        {5, "D3", "005"},
        {0.1f, "", "0.1"},
        {12, "", "12"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

// A Spanish reader takes "10,000" for ten: every pattern writes the language's marks, and a figure without one stays as
// data writes it.
TEST(FormatTest, PatternsWriteTheMarksOfTheLanguage) {
    struct Case {
        double value;
        const char* pattern;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {10000, "N0", "10,000", "10.000"},
        {123456909, "N0", "123,456,909", "123.456.909"},
        {-1234.5, "N2", "-1,234.50", "-1234,50"},
        {-12345.5, "N2", "-12,345.50", "-12.345,50"},
        {4.25, "F1", "4.3", "4,3"},
        {1500.5, "#,##0.##", "1,500.5", "1500,5"},
        {0.256, "0.0%", "25.6%", "25,6%"},
        {0.5, "", "0.5", "0.5"},
    };
    // Spanish groups from five digits on: -1234.5 becomes -1234,50, but -12345.5 becomes
    // -12.345,50.
    const NumberMarks spanish{.group = ".", .decimal = ",", .fewestGroupedDigits = 5};
    for (const Case& row : cases) {
        // The marks are switched twice for each row, so that neither language can lean on what the
        // other left behind.
        SetNumberMarks({});
        EXPECT_EQ(FormatNumber(row.value, row.pattern), row.english) << row.pattern;
        SetNumberMarks(spanish);
        EXPECT_EQ(FormatNumber(row.value, row.pattern), row.spanish) << row.pattern;
    }
    // The loop leaves the Spanish marks set. 25000 has a pattern and takes them, while 1.5 has
    // none and keeps its point.
    EXPECT_EQ(Format("+{0:N0} × {1}", 25000, 1.5), "+25.000 × 1.5");
    // Without this, the tests that run later would write Spanish figures.
    SetNumberMarks({});
}

// What a pattern wrote, or the player typed in the same marks, is read back as data writes it.
TEST(FormatTest, FiguresAreReadBackInTheMarksOfTheLanguage) {
    const NumberMarks english;
    const NumberMarks spanish{.group = ".", .decimal = ","};
    const struct {
        const NumberMarks& marks;
        const char* figure;
        // When set, group marks are dropped, so 1.234,5 becomes 1234.5. When not, the point in a
        // Spanish 0.75 is taken as a decimal one and stays.
        bool isGrouped;
        const char* data;
    } cases[] = {
        {english, "1,234.5", true, "1234.5"}, {english, "0,75", false, "0,75"}, {spanish, "1.234,5", true, "1234.5"},
        {spanish, "0,75", false, "0.75"},     {spanish, "0.75", false, "0.75"}, {spanish, "-12", true, "-12"},
    };
    for (const auto& row : cases) {
        SetNumberMarks(row.marks);
        EXPECT_EQ(FigureAsData(row.figure, row.isGrouped), row.data) << row.figure;
    }
    SetNumberMarks(spanish);
    // The pattern writes group points and a decimal comma, and both have to be undone before
    // ParseDouble can read the figure.
    EXPECT_EQ(ParseDouble(FigureAsData(FormatNumber(-1234567.5, "N2"))), -1234567.5);
    SetNumberMarks({});
}

TEST(FormatTest, CompositePatternsPadFormatAndSurviveNonsense) {
    // A negative width pads on the right. The width counts letters and not bytes: né takes three
    // bytes in UTF-8 but still gets three spaces to fill five places. Doubled braces stand for
    // single ones.
    EXPECT_EQ(Format("{1,-5}|{0,7:N0}|{{{2}}}", 12345, "né", true), "né   | 12,345|{True}");
    EXPECT_EQ(Format("{0:00}", "7"), "7");
    // A missing argument, a name, an absurd width and an unclosed brace are all left as they were
    // written.
    EXPECT_EQ(Format("{3} {x} {0,99999999} {0", 1), "{3} {x} {0,99999999} {0");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
}

TEST(FormatTest, ParsingTakesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    // The long figure is a whole number but does not fit an int, just as 1e99 below does not fit a
    // float.
    for (const char* bad : {"", "4x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_EQ(Color::Parse("#ff000080")->ToHex(), "#ff000080");
    EXPECT_FALSE(Color::Parse("#ff00zz"));
}

TEST(DateTimeTest, WritesAndReadsDates) {
    const DateTime time = DateTime::Of(2024, 3, 7, 18, 5, 9);
    EXPECT_EQ(time.ToString(), "2024-03-07 18:05:09");
    EXPECT_EQ(time.ToString("d MMMM yyyy"), "7 March 2024");
    // Seven days before 7 March is 29 February, because 2024 is a leap year.
    EXPECT_EQ(time.AddSeconds(-7 * DateTime::kSecondsPerDay).ToString("d MMM yyyy"), "29 Feb 2024");
    EXPECT_EQ(DateTime::Of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    // A date alone is read as midnight and needs no leading zeros.
    EXPECT_EQ(DateTime::Parse("2024-3-7"), time.date());
    for (const char* bad : {"", "0000-00-00 00:00:00", "2023-2-29", "2024-3-7 24:00:00", "2024-259-1"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

}  // namespace
}  // namespace reef
