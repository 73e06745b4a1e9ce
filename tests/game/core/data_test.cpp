/*
 * Checks that preloading hands out the same assets as a later load, and that text encrypted with
 * the configured pass phrase can be decrypted with that phrase only. The cipher test changes the
 * pass phrase in the shared settings halfway, so its order matters.
 */
#include <sstream>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "game/core/data/crypto.h"
#include "game/core/data/resource_manager.h"
#include "support/world_test.h"

namespace reef {
namespace {

class CoreDataTest : public WorldTest {};

TEST_F(CoreDataTest, PreloadedAssetsAreTheOnesThatLaterUsersGet) {
    const auto assets = ResourceManager::LoadResources({"sounds"});
    EXPECT_THAT(assets, testing::Contains(LoadAsset<Asset>("sounds/music#Menu")));
}

TEST_F(CoreDataTest, TheCipherMatchesAKnownAnswerAndRefusesBadInput) {
    Service<Settings>().crypto.passPhrase = "reef";
    const std::string cipher = "Cl8lGqKjtLvISemsn+McAsuKcfg4BJYg";
    // The input is left empty: Main has to print the text, its cipher and the decrypted text
    // without reading a key.
    std::istringstream keys;
    std::ostringstream console;
    Crypto::Main(keys, console);
    EXPECT_EQ(console.str(), "This is a test string\n" + cipher + "\nThis is a test string\n");
    EXPECT_EQ(Crypto::MD5Decrypt(Crypto::MD5Encrypt("tiburón")), "tiburón");

    EXPECT_THROW(Crypto::MD5Decrypt("not Base64!"), std::invalid_argument);
    Service<Settings>().crypto.passPhrase = "another";
    // A wrong pass phrase is reported with the same exception as malformed Base64.
    EXPECT_THROW(Crypto::MD5Decrypt(cipher), std::invalid_argument);
}

}  // namespace
}  // namespace reef
