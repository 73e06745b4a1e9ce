/*
 * Checks from one table that a shown name is not empty, keeps within a limit in bytes, and has no
 * comma, tab, zero byte or outer space.
 */
#include "rules/shown_name.h"

#include <string>

#include <gtest/gtest.h>

namespace reef {
namespace {

TEST(ShownNameTest, ANameIsShownWithinItsLengthAndWithoutWhatAListWouldChange) {
    // In the last row the explicit length of 7 keeps the zero byte inside the name instead of
    // ending it there.
    const struct {
        std::string name;
        bool isShown;
    } cases[] = {
        {"Big Fin", true},
        {"ñu", true},
        {std::string(kMaxShownNameBytes, 'a'), true},
        {std::string(kMaxShownNameBytes + 1, 'a'), false},
        {"", false},
        {"Big, Fin", false},
        {" Big Fin", false},
        {"Big Fin ", false},
        {"Big\tFin", false},
        {std::string("Big\0Fin", 7), false},
    };
    for (const auto& row : cases) EXPECT_EQ(IsShownName(row.name), row.isShown) << row.name;
}

}  // namespace
}  // namespace reef
