/*
 * Starts the game twice on a copy of the shipped assets to which a table with another word for one
 * term was added. With the manifest the added file has to be named in the log and kept out of the
 * texts. Without it the added word has to win, which proves that the file would otherwise have
 * taken effect.
 */
#include "app/asset_manifest.h"

#include <fstream>

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/data_library.h"
#include "engine/services/localization.h"

namespace reef {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(AssetManifestTest, AFileThatTheManifestDoesNotListIsNamedAndNotLoaded) {
    const ScratchFolder folder;
    const fs::path assets = folder.path() / "assets";
    fs::copy(ShippedAssetsFolder(), assets, fs::copy_options::recursive);
    // Read before the shipped table of the dialogs, so that its word would be the one shown.
    std::ofstream(assets / "text/additions.yaml") << "English: {type: TermTable, terms: {dialog_ok: Take it}}\n";

    const struct {
        const char* install;
        fs::path manifest;
        const char* shown;
        bool isChecked;
    } cases[] = {
        {"checked against the manifest", ShippedAssetManifest(), "OK", true},
        {"unchecked, as the tools run", {}, "Take it", false},
    };
    for (const auto& [install, manifest, shown, isChecked] : cases) {
        SCOPED_TRACE(install);
        std::string log;
        // Listens before the game is constructed, so that lines logged during construction count
        // as well.
        const Log::Observer listener([&](Log::Level, std::string_view line) { (log += line) += '\n'; });
        GameOptions options{.assetManifest = manifest};
        options.world.assetsFolder = assets;
        Game game(options);
        game.Start();

        EXPECT_EQ(Service<Localization>().Translate("dialog_ok"), shown);
        const std::string naming = (assets / "text/additions.yaml").string() + " is not one of the game's files";
        EXPECT_EQ(log.find(naming) != std::string::npos, isChecked) << log;
        if (isChecked) {
            // Asking for the file by name has to fail too, not only the loading at the start.
            EXPECT_THROW(Service<DataLibrary>().File("text/additions"), DataError);
        }
    }
}

}  // namespace
}  // namespace reef
