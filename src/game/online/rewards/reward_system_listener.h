#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace reef {

class PlayerInfo;
class PlayerManager;
class WebReply;

/// The rules of the rewards programme, as its server gives them.
struct ClientConfig {
    /// The seconds of play that one time step stands for.
    int Interval = 20;
    /// Seconds between the sending of two kept time steps.
    int UpdateInterval = 60;
    int Secondsvaluepoints = 10;
    /// An interval counts when it has more active frames than this.
    int MinInputEventsPerInterval = 5;
    /// Keeps the time steps for later, instead of sending each at once.
    bool EnableCachedOutput = false;
    bool Disabled = false;

    DESCRIBE(ClientConfig, FIELDS(Interval, UpdateInterval, Secondsvaluepoints, MinInputEventsPerInterval,
                                  EnableCachedOutput, Disabled))
};

/// One interval of active play.
struct RewardTimestep {
    std::int64_t UserId = 0;
    int Interval = 0;
    std::string GameId;

    static std::string HardwareId();
};

/// The client of the rewards programme, on the player manager's object. It reports the time spent at the on-screen
/// controls, whether or not the player has joined, and keeps a member's points up to date.
class RewardSystemListener : public Component {
public:
    static constexpr char GetConfigEndpoint[] = "api/v1/getconfig";
    static constexpr char GetLeaderboardId[] = "api/v1/getcurrentleaderboardid";
    static constexpr char GetUserRewardPoints[] = "api/v1/getuserrewards";
    static constexpr char GetLeaderBoard[] = "api/v1/getleaderboard";
    static constexpr char TimestepEndpoint[] = "api/v1/newtimestep";
    static inline Ref<RewardSystemListener> instance;

    /// Each ends in a slash. While both are empty, these four come from the settings.
    std::string production_endpoint;
    std::string staging_endpoint;
    std::string gameid;
    bool isdevelopment = false;

    /// 1 for a member.
    int trackplayerrewards = 0;
    std::int64_t currentUserId = 0;
    bool configloaded = false;
    bool useroptin = false;
    std::deque<RewardTimestep> CachedTimesteps;
    /// The programme's board at the account server.
    int leaderboardId = 0;
    ClientConfig clientConfig;
    float timeElapsed = 0;
    int inputEventsPerInterval = 0;

    const std::string& CurrentEndpoint() const { return isdevelopment ? staging_endpoint : production_endpoint; }
    /// Whether the mouse or a finger is on one of the on-screen controls.
    static bool IsPointerOverUIElement();

    Routine GetClientConfig();
    Routine GetCurrentLeaderboardId();
    Routine WaitForLogin();
    /// Once, and for a member every ten seconds after that. Another component may run it: it ends with this one too.
    Routine UpdateRewardPoints();
    Routine GetLatestRewardPoints();

    Routine NewTimestep();
    Routine UpdateTimesteps(RewardTimestep step);
    Routine ProcessTimesteps();
    /// A coarser count than the one of every frame: it looks once an interval, and keeps its steps for later.
    Routine MonitorActivity();

    DESCRIBE(RewardSystemListener, FIELDS(production_endpoint, staging_endpoint, gameid, isdevelopment),
             STATE(trackplayerrewards, currentUserId, configloaded, useroptin, leaderboardId, clientConfig, timeElapsed,
                   inputEventsPerInterval),
             OPERATIONS(UpdateRewardPoints, NewTimestep, MonitorActivity))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void ApplySettings();
    void RecordChoice(bool hasJoined);
    void TrackPoints(int optInStatus);
    RewardTimestep CurrentTimestep() const;
    std::shared_ptr<WebReply> Get(const std::string& path) const;

    Ref<PlayerInfo> playerInfo;
    Ref<PlayerManager> playerManager;
    Task polling;
};

}  // namespace reef
