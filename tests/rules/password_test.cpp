/*
 * Checks from one table that a character the digest cannot keep becomes one question mark, however
 * many bytes it takes.
 */
#include "rules/password.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace reef {
namespace {

TEST(PasswordRuleTest, TheLettersThatTheDigestLosesAreNamedOnceEachInTheOrderTyped) {
    // A typed "?" is kept and so not listed; ñ and ú are lost twice each but listed once.
    const struct {
        std::string password;
        std::string digested;
        std::vector<std::string> unkept;
    } cases[] = {
        {"tide-pool?", "tide-pool?", {}},
        {"пароль", "??????", {"п", "а", "р", "о", "л", "ь"}},
        {"ñandú-ñandú", "?and?-?and?", {"ñ", "ú"}},
        {"reef🦈", "reef?", {"🦈"}},
        {"", "", {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(DigestedText(row.password), row.digested) << row.password;
        EXPECT_EQ(UnkeptCharacters(row.password), row.unkept) << row.password;
    }
}

}  // namespace
}  // namespace reef
