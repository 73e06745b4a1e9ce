#include "game/online/rewards/reward_system_listener.h"

#include <algorithm>

#include "engine/services/device.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "support/http_peer.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class RewardClientTest : public WidgetTest {
protected:
    /// User 42 is signed in, and the staging server is the peer.
    RewardSystemListener& Launch(const std::string& config, int optIn = 0, PeerReply points = {"1234"}) {
        Restart();
        requestsBefore = peer.requests().size();
        peer.AnswerWith([=](const PeerRequest& request) {
            if (request.target.ends_with("getconfig")) return PeerReply{config};
            return request.target.ends_with("getcurrentleaderboardid") ? PeerReply{"100"} : points;
        });
        BuildCanvas("[{template: templates/ui/stick}, {template: templates/ui/button}]");
        GameObject& player = Build(fmt::format(R"(
- name: Player
  components:
    PlayerManager:
    PlayerInfo:
    RewardSystemListener: {{production_endpoint: none, staging_endpoint: '{}', isdevelopment: true, gameid: reef}})",
                                               peer.url()));
        const auto user = player.GetComponent<PlayerInfo>()->user = std::make_shared<User>(true);
        user->FromHashtable(Json::Object{{"Id", 42}, {"Username", "marlin"}});
        user->customData.Set(PlayerInfo::kRewardsOptInKey, optIn);
        ValtorManager::platform().SetLocalUser(user);
        Step(5);
        return *player.GetComponent<RewardSystemListener>();
    }

    /// Rests the mouse on a widget for exactly that many frames.
    void Hover(std::string_view widget, int frames) {
        Service<Input>().Push(MouseMoveEvent{CenterOf(widget), {}});
        Step(frames);
        MoveMouse({1, 700});
    }

    int Requests(std::string_view target) const {
        const std::vector<PeerRequest> all = peer.requests();
        return static_cast<int>(std::count_if(all.begin() + requestsBefore, all.end(),
                                              [&](const PeerRequest& request) { return request.target == target; }));
    }

    int steps() const { return Requests("/api/v1/newtimestep"); }
    int fetches() const { return Requests("/api/v1/getuserrewards?userid=42"); }
    int points() { return On<PlayerManager>("Player").currentRewardPoints; }

    HttpPeer peer;
    std::ptrdiff_t requestsBefore = 0;
};

TEST_F(RewardClientTest, AnIntervalCountsWithEnoughFramesOnTheControls) {
    const struct {
        const char* config;
        const char* widget;
        int frames;
        int steps;
    } cases[] = {
        {"{}", "Stick", 5, 0},
        {"{}", "Button", 60, 0},
        {R"({"disabled": true})", "Stick", 60, 0},
        {R"({"MININPUTEVENTSPERINTERVAL": 9})", "Stick", 9, 0},
        {"{}", "Stick", 6, 1},
    };
    for (const auto& row : cases) {
        Launch(row.config);
        Hover(row.widget, row.frames);
        RunFor(45);
        EXPECT_EQ(steps(), row.steps) << row.config << row.widget << row.frames;
    }
    EXPECT_EQ(peer.last().body, "userid=42&interval=20&gameid=reef&hardwareid=" + DeviceIdentifier());
}

TEST_F(RewardClientTest, KeptStepsGoOutOneAtATime) {
    auto& client = Launch(R"({"EnableCachedOutput": true, "Interval": 2, "UpdateInterval": 10})");
    Hover("Stick", 200);
    RunFor(5);
    EXPECT_EQ(client.CachedTimesteps.size(), 2u);
    EXPECT_EQ(steps(), 0);
    RunFor(5);
    EXPECT_EQ(steps(), 1);
    RunFor(30);
    EXPECT_EQ(steps(), 2);
}

TEST_F(RewardClientTest, OnlyAMembersPointsArePolled) {
    for (const auto& [optIn, expected] : {std::pair{1, 4}, {0, 1}, {-1, 1}, {2, 1}}) {
        EXPECT_EQ(Launch("{}", optIn).leaderboardId, 100);
        RunFor(35);
        EXPECT_EQ(fetches(), expected) << optIn;
        EXPECT_EQ(points(), 1234);
    }
}

TEST_F(RewardClientTest, BadRepliesChangeNothing) {
    AllowErrors("There was an error fetching remote client config.");
    for (const auto& [config, reply] :
         {std::pair{"<html>", PeerReply{"12 points"}}, {R"({"Interval": 0})", PeerReply{"7", 500}}}) {
        const auto& client = Launch(config, 1, reply);
        RunFor(2);
        EXPECT_FALSE(client.configloaded);
        EXPECT_EQ(client.clientConfig.Interval, 20);
        EXPECT_EQ(fetches(), 1);
        EXPECT_EQ(points(), -1);
    }
}

TEST_F(RewardClientTest, APollThatAScreenRunsEndsWithTheClient) {
    auto& client = Launch("{}", 1);
    RunFor(2);
    Object("Button").components().back()->StartRoutine(client.UpdateRewardPoints());
    DestroyNow(client.gameObject());
    RunFor(25);
    EXPECT_EQ(fetches(), 2);
}

TEST_F(RewardClientTest, TheCoarseCountKeepsAStepOnceItHasEnoughSamples) {
    auto& client = Launch(R"({"Interval": 1, "MinInputEventsPerInterval": 2})");
    client.StartRoutine(client.MonitorActivity());
    Hover("Stick", 150);
    RunFor(3);
    EXPECT_THAT(client.CachedTimesteps, testing::IsEmpty());
    Hover("Stick", 60);
    EXPECT_EQ(client.CachedTimesteps.size(), 1u);
}

}  // namespace
}  // namespace reef
