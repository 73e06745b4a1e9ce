/*
 * Exercises the helpers for rounding, facing, line of sight, preloading and text encryption. Each
 * test feeds them inputs on either side of a limit, such as an angle of 45 degrees against limits
 * of 44 and 46. The objects for facing and sight are built by name and fetched as transforms
 * through At.
 */
#include <sstream>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "game/core/data/crypto.h"
#include "game/core/data/resource_manager.h"
#include "game/core/objects/extension_methods.h"
#include "support/world_test.h"

namespace reef {
namespace {

class UtilitiesTest : public WorldTest {
protected:
    Transform& At(std::string_view name) { return Object(name).transform(); }
};

TEST_F(UtilitiesTest, RoundsByTheGivenRuleAndTruncatesTowardZero) {
    // 0.125 is exact in binary and so a true tie between 0.12 and 0.13, where the rule alone
    // decides.
    EXPECT_FLOAT_EQ(ExtensionMethods::Round(0.125f, 2, MidpointRounding::ToEven), 0.12f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Round(-0.125f, 2, MidpointRounding::AwayFromZero), -0.13f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Truncate(1.239f), 1.23f);
    // Rounding down would give -1.24 here.
    EXPECT_FLOAT_EQ(ExtensionMethods::Truncate(-1.239f), -1.23f);
}

TEST_F(UtilitiesTest, FacingIsByCosineOrByAngle) {
    // Eye looks along z from the origin. Aside lies at 45 degrees, with a cosine of about 0.71,
    // and Behind has a cosine just below 0.
    Build("[{name: Eye}, {name: Aside, position: [5, 0, 5]}, {name: Behind, position: [5, 0, -0.1]}]");
    EXPECT_TRUE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Aside"), 0.0f));
    EXPECT_FALSE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Behind"), 0.0f));
    // The type of the last argument picks the overload: a float is a cosine and an int is degrees.
    // Writing 46.0f would change the test.
    EXPECT_TRUE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Aside"), 46));
    EXPECT_FALSE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Aside"), 44));
}

TEST_F(UtilitiesTest, ALineOfSightEndsAtTheFirstCollider) {
    Build(R"(
      - {name: Eye}
      - {name: Rock, position: [0, 0, 5], components: {BoxCollider: }}
      - {name: Hidden, position: [0, 0, 10], components: {BoxCollider: }}
      - {name: Ghost, position: [10, 0, 0]})");
    EXPECT_TRUE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock")));
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock"), Vector3(0, 3, 0)));
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Hidden")));
    // Ghost has no collider, so the line meets nothing, and that does not count as sight.
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Ghost")));

    EXPECT_TRUE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock"), LayerMask(), 5));
    // The last argument is the reach, and the Rock at 5 is beyond 4.
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock"), LayerMask::All(), 4));
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), nullptr, LayerMask::All(), 5));
}

TEST_F(UtilitiesTest, PreloadedAssetsAreTheOnesThatLaterUsersGet) {
    const auto assets = ResourceManager::LoadResources({"sounds"});
    EXPECT_THAT(assets, testing::Contains(LoadAsset<Asset>("sounds/music#Menu")));
}

TEST_F(UtilitiesTest, TheCipherMatchesAKnownAnswerAndRefusesBadInput) {
    Service<Settings>().crypto.passPhrase = "reef";
    const std::string cipher = "Cl8lGqKjtLvISemsn+McAsuKcfg4BJYg";
    // The input is empty, so a read from it ends at once and cannot block the test.
    std::istringstream keys;
    std::ostringstream console;
    Crypto::Main(keys, console);
    EXPECT_EQ(console.str(), "This is a test string\n" + cipher + "\nThis is a test string\n");
    // The accented letter takes two bytes in UTF-8, and the round trip must keep both.
    EXPECT_EQ(Crypto::MD5Decrypt(Crypto::MD5Encrypt("tiburón")), "tiburón");

    EXPECT_THROW(Crypto::MD5Decrypt("not Base64!"), std::invalid_argument);
    Service<Settings>().crypto.passPhrase = "another";
    // The cipher text itself is well formed, but a different pass phrase must lead to an exception
    // and not to garbled text.
    EXPECT_THROW(Crypto::MD5Decrypt(cipher), std::invalid_argument);
}

}  // namespace
}  // namespace reef
