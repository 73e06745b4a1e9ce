#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/describe.h"

namespace reef {

/// The deployment values of assets/settings.yaml. Read them through `Service<Settings>()`; the application
/// provides its own, with the player's overrides and the local back end's address filled in.
class Settings {
public:
    struct Backend {
        std::string urlRootProduction;
        std::string urlRootStage;
        std::string secretKey;
        std::string sharedAccountPassword;
        std::string leaderboardId;

        DESCRIBE(Backend, FIELDS(urlRootProduction, urlRootStage, secretKey, sharedAccountPassword, leaderboardId))
    };

    struct Rewards {
        std::string production_endpoint;
        std::string staging_endpoint;
        std::string gameid;
        bool isdevelopment = false;

        DESCRIBE(Rewards, FIELDS(production_endpoint, staging_endpoint, gameid, isdevelopment))
    };

    /// Where the remote configuration is, and the values that hold unless it says otherwise.
    struct Remote {
        std::string url;
        int new_player_starting_coins = 0;
        bool rewards_visible = false;
        std::string production_version;

        DESCRIBE(Remote, FIELDS(url, new_player_starting_coins, rewards_visible, production_version),
                 AT_LEAST(new_player_starting_coins, 0))
    };

    struct Cipher {
        std::string passPhrase;

        DESCRIBE(Cipher, FIELDS(passPhrase))
    };

    /// The payment service's test and live modes.
    struct Payments {
        std::string sandboxUrl;
        std::string sandboxClientID;
        std::string sandboxSecret;
        std::string liveUrl;
        std::string liveClientID;
        std::string liveSecret;

        DESCRIBE(Payments, FIELDS(sandboxUrl, sandboxClientID, sandboxSecret, liveUrl, liveClientID, liveSecret))
    };

    struct Ads {
        /// As the supplier has issued them: the game's, and the one for its sample.
        std::string gameId;
        std::string sampleGameId;
        /// The template that stands in for a video. Without one, no videos are offered.
        std::string videoCard;

        DESCRIBE(Ads, FIELDS(gameId, sampleGameId, videoCard))
    };

    Backend backend;
    Rewards rewards;
    Remote remoteConfig;
    Cipher crypto;
    Payments payments;
    Ads advertising;

    /// Those of the current world's assets.
    Settings();
    /// Those of an assets folder, overlaid by what another file mentions. Needs no world. Throws a `DataError`.
    explicit Settings(const std::filesystem::path& assetsFolder, const std::filesystem::path& overrides = {});

    DESCRIBE(Settings, FIELDS(backend, rewards, remoteConfig, crypto, payments, advertising))
};

}  // namespace reef
