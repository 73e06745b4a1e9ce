#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/launch.h"
#include "engine/scene/world.h"

namespace reef {

namespace backend {
class LocalServer;
}

/// How one run of the game is set up.
struct GameOptions {
    WorldOptions world;
    /// Laid over assets/settings.yaml.
    std::filesystem::path configFile;
    /// A scene of assets/world.yaml, or the path of any scene file. The first scene when empty.
    std::string scene;
    /// When given, the assets must be as it lists them, or the launch stops.
    std::filesystem::path assetManifest;
    int width = 1280;
    int height = 720;
};

/// One run of the game, from launch to exit, for the program, the tools and the tests alike: the log file, the
/// settings, the local back end and the world. It has no window, and runs no frame unless told to.
class Game {
public:
    /// Throws when the assets are damaged, the settings are faulty or the data folder cannot be used.
    explicit Game(GameOptions options);
    ~Game();

    /// Loads the first scene; throws when it cannot. Connect any devices before.
    void Start();

    World& world() { return *world_; }

private:
    /// Copies the log into the data folder for as long as it lives.
    struct LogFile {
        explicit LogFile(const std::filesystem::path& dataFolder);
        ~LogFile();
    };

    GameOptions options;
    /// Taken before anything is written into the folder.
    DataFolderLock folderLock;
    LogFile logFile;
    /// Outlives the world, whose last requests it answers.
    std::unique_ptr<backend::LocalServer> localServer;
    std::unique_ptr<World> world_;
};

}  // namespace reef
