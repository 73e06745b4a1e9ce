/*
 * Checks the helpers that work on text and bytes, without a world. Known results pin down the
 * formats that others must be able to read, and the remaining cases are malformed input. How that
 * is refused differs: the cipher, Base64 and a bad pattern throw, a domain name gives an empty
 * optional, and a search simply finds nothing.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/services/cipher.h"
#include "engine/services/device.h"
#include "engine/services/digest.h"
#include "engine/services/domain_name.h"
#include "engine/services/pattern.h"

namespace reef {
namespace {

TEST(Cipher, AgreesWithOtherImplementationsAndRefusesDamage) {
    const std::string key = Digest(DigestKind::Md5, "phrase");
    // The 21 bytes of text are padded to three blocks of 8, which makes 24 bytes and 32 characters
    // of Base64.
    const std::string cipher = "jMxxCz3iZW+eS6nyMOMuhbgDO2x2W0vd";
    EXPECT_EQ(ToBase64(TripleDesEncrypt(key, "This is a test string")), cipher);
    EXPECT_EQ(TripleDesDecrypt(key, FromBase64(cipher)), "This is a test string");
    EXPECT_THROW(TripleDesDecrypt(Digest(DigestKind::Md5, "other"), FromBase64(cipher)), std::invalid_argument);
    // Five bytes are not a whole number of 8-byte blocks.
    EXPECT_THROW(TripleDesDecrypt(key, "short"), std::invalid_argument);

    // Lengths 0 to 3 cover every ending: "a" takes two padding signs, "ab" one and "abc" none.
    for (const char* text : {"", "a", "ab", "abc"}) EXPECT_EQ(FromBase64(ToBase64(text)), text);
    for (const char* text : {"abc", "a=bc", "====", "a*bc"})
        EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
}

TEST(Pattern, FindsGroupsAndGivesUpOnARunaway) {
    const std::optional<Pattern::Match> match = Pattern("(@)(x)?(.+)$").Find("ñ@bücher.de");
    ASSERT_TRUE(match);
    // The offset counts bytes, and ñ takes two in UTF-8. The group that took no part still has its
    // place, as an empty text.
    EXPECT_EQ(match->offset, 2u);
    EXPECT_THAT(match->groups, testing::ElementsAre("@bücher.de", "@", "", "bücher.de"));
    EXPECT_TRUE(Pattern("^ñ$", Pattern::Case::Ignore).IsMatch("Ñ"));
    EXPECT_FALSE(Pattern(".").IsMatch("\xff"));
    // The nested repeats can split 40 letters in an exponential number of ways. The "!" alone
    // would match at the end, so no match means the search gave up early.
    EXPECT_FALSE(Pattern("^(a+)+$|!").IsMatch(std::string(40, 'a') + "!"));
    EXPECT_THROW(Pattern("("), std::invalid_argument);
}

TEST(DomainName, MapsToAsciiOrRejects) {
    EXPECT_EQ(DomainToAscii("Bücher.example"), "xn--bcher-kva.example");
    // An empty label, a label one over the limit of 63, and a byte that is not UTF-8.
    for (const std::string& domain : {std::string("a..b"), std::string(64, 'a') + ".org", std::string("\xff.org")}) {
        EXPECT_EQ(DomainToAscii(domain), std::nullopt) << domain;
    }
}

TEST(Device, TheIdentifierIsSteadyAndIsNotTheMachines) {
    // Stays "none" where the file can't be read; an empty text would be found in any identifier.
    std::string machine = "none";
    std::ifstream("/etc/machine-id") >> machine;
    EXPECT_EQ(DeviceIdentifier(), DeviceIdentifier());
    EXPECT_THAT(DeviceIdentifier(), testing::Not(testing::HasSubstr(machine)));
}

}  // namespace
}  // namespace reef
