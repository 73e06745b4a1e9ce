/*
 * Sets up one run of the game and loads its first scene. The constructor takes the folder lock,
 * opens the log, checks the assets, reads the settings and starts a local server where addresses
 * are lacking, and only then makes the world and hands it what it needs. Start comes after that,
 * once devices are connected. Destruction runs the other way, so the world goes before the server,
 * the log file and the lock.
 */
#include "app/game.h"

#include <fstream>
#include <iterator>

#include "app/asset_manifest.h"
#include "app/launch.h"
#include "app/scene_guard.h"
#include "backend/local_server.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/data_files.h"
#include "engine/scene/data_library.h"
#include "engine/scene/scenes.h"
#include "engine/services/settings.h"
#include "engine/services/web_client.h"

namespace reef {
namespace {

namespace fs = std::filesystem;

/// Starts the local back end for the servers that have no address, and fills in its own. Null when all have one.
std::unique_ptr<backend::LocalServer> ServeLocally(Settings& settings, const fs::path& dataFolder) {
    Settings::Backend& accounts = settings.backend;
    Settings::Rewards& rewards = settings.rewards;
    // One address is enough to keep the local server out of a service, since only a service with
    // neither address is served here.
    const bool servesAccounts = accounts.urlRootProduction.empty() && accounts.urlRootStage.empty();
    const bool servesRewards = rewards.production_endpoint.empty() && rewards.staging_endpoint.empty();
    if (!servesAccounts && !servesRewards) return nullptr;

    auto server = std::make_unique<backend::LocalServer>(backend::ServerOptions{
        .dataFolder = dataFolder, .guestPassword = accounts.sharedAccountPassword, .log = [](const std::string& line) {
            Log::Warning("The local server: {}", line);
        }});
    if (servesAccounts) {
        // Both addresses get the same value, so the choice between production and stage makes no
        // difference.
        accounts.urlRootProduction = accounts.urlRootStage = server->url();
        accounts.secretKey = server->secretKey();
    }
    if (servesRewards) rewards.production_endpoint = rewards.staging_endpoint = server->url();
    Log::Info("The local server listens for the game at {}", server->socketFile().string());
    return server;
}

void BuildSceneFile(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw DataError(fmt::format("cannot read {}", path.string()));
    try {
        BuildObjects(std::string(std::istreambuf_iterator<char>(file), {}));
    } catch (const DataError& error) {
        // Thrown anew to put the path before the message, as the builder is given only the text.
        throw DataError(fmt::format("in {}: {}", path.string(), error.what()));
    }
}

}  // namespace

Game::LogFile::LogFile(const fs::path& dataFolder) {
    if (dataFolder.empty()) return;
    MakeDataFolder(dataFolder);
    Log::SetFile(dataFolder / "reefspin.log");
    // Comes after the log file is set, so that the warning is written there too.
    WarnOfOthersInDataFolder(dataFolder);
}

Game::LogFile::~LogFile() { Log::SetFile({}); }

Game::Game(GameOptions gameOptions)
    : options(std::move(gameOptions)), folderLock(options.world.dataFolder), logFile(options.world.dataFolder) {
    std::optional<std::set<std::string, std::less<>>> shipped;
    // Comes before the settings, which are read from the same assets folder, so a damaged file is
    // reported as damaged rather than as a faulty setting.
    if (!options.assetManifest.empty()) shipped = CheckAssets(options.world.assetsFolder, options.assetManifest);
    Settings settings(options.world.assetsFolder, options.configFile);
    localServer = ServeLocally(settings, options.world.dataFolder);
    world_ = std::make_unique<World>(options.world);
    if (shipped) Service<DataLibrary>().LoadOnly(std::move(*shipped));
    if (localServer) Service<WebClient>().ReachThroughSocket(localServer->url(), localServer->socketFile());
    Service<SceneGuard>();
    // The settings are moved away here, so the local server must have filled in its addresses by
    // now.
    ProvideService<Settings>(std::move(settings));
    Service<Screen>().Resize(options.width, options.height);
    // Read now, so that a fault in the controls stops the launch.
    Service<Input>();
}

// The world still exists here, and so does the server that answers its last requests. A
// constructor that throws does not lead here, so the pointer is not null.
Game::~Game() { world_->AnnounceQuit(); }

void Game::Start() {
    if (options.scene.ends_with(".yaml")) return BuildSceneFile(options.scene);

    Scenes& scenes = Service<Scenes>();
    const std::string name = options.scene.empty() ? scenes.names().at(0) : options.scene;
    if (scenes.LoadNow(name)) return;
    // Empty when the guard has no place to tell; the message then ends after the scene's name.
    const std::string place = Service<SceneGuard>().FaultPlace();
    throw std::runtime_error(
        fmt::format("cannot load the scene \"{}\"{}", name, place.empty() ? "" : ": its first fault is at " + place));
}

}  // namespace reef
