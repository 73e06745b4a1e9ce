#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/thumbnail.h"
#include "engine/services/digest.h"
#include "game/online/client/client_test.h"
#include "game/online/client/release_info.h"
#include "game/online/client/valtor_demo_user.h"

namespace reef {
namespace {

using testing::ElementsAre;
using ValtorManagerTest = ClientTest;

/// A release whose facts a test gives out when it likes.
struct ScriptedRelease : Component, ReleaseInfo {
    bool isKnown = false;

    bool knowsProductionVersion() const override { return isKnown; }
    bool isBeta() const override { return true; }

    DESCRIBE(ScriptedRelease)
};

REGISTER(ScriptedRelease)

TEST_F(ValtorManagerTest, WaitsForTheProductionVersionThenChoosesItsServer) {
    peer.Answer({R"({"Version": "2.1.8"})"});
    auto& manager =
        Make<ValtorManager>("urlRootProduction: 'http://127.0.0.1:1', urlRootStage: '" + peer.url() + "stage'");
    auto& release = manager.gameObject().AddComponent<ScriptedRelease>();
    const EventCounter connects(manager.onServerConnect);
    const Ref<ValtorManager> second = Make<ValtorManager>();

    Step(10);
    EXPECT_FALSE(second);
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_THROW(platform().Authenticate("marlin", "pw", {}), ExceptionValtorNotInitialized);

    release.isKnown = true;
    Step(3);
    EXPECT_EQ(peer.last().target, "/stage/server.php");
    EXPECT_EQ(FormOf(peer.last()), "action=info");
    EXPECT_EQ(connects.count, 1);
    EXPECT_EQ(Logged("CONNECTING TO TEST PLAYER SERVER"), 1);
    EXPECT_EQ(Logged("Version: 2.1.8 (match)"), 1);
}

TEST_F(ValtorManagerTest, AnUnreachableServerStillEndsTheStartUp) {
    AllowErrors("Failed to get Valtor server info");
    auto& manager = Make<ValtorManager>("urlRootProduction: 'http://127.0.0.1:1'");
    const EventCounter connects(manager.onServerConnect);
    ASSERT_TRUE(RunUntil(ValtorManager::isInitialized));
    EXPECT_EQ(manager.serverInfo()->version, "");
    EXPECT_EQ(connects.count, 0);
    EXPECT_EQ(Logged("Failed to get Valtor server info"), 1);
}

TEST_F(ValtorManagerTest, DigestsCountEachOtherCharacterAsAQuestionMark) {
    EXPECT_EQ(ValtorManager::EncryptMD5("añ鮫"), HexDigest(DigestKind::Md5, "a??"));
    EXPECT_EQ(ValtorManager::EncryptSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ValtorManager::EncryptSHA1(""), "");
}

TEST_F(ValtorManagerTest, ASaveAndALogoutAreSignedAndArriveInOrderThoughTheGameQuits) {
    auto& manager = Connect("secretKey: key, timezone: UTC, pingIntervalSeconds: 0");
    Service<WebClient>().waitsForLoopback = false;
    SignIn();
    const std::string time = std::to_string(Clock::now().ticks);
    me().Update({});
    platform().Logout();
    EXPECT_TRUE(manager.CreateForm().fields.empty());
    DestroyNow(manager.gameObject());
    Restart();

    const std::vector<PeerRequest> sent = peer.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].Field("sig_crc"), HexDigest(DigestKind::Sha1, sent[0].Field("sig_time") + "key"));
    EXPECT_EQ(sent[1].Field("action"), "update");
    EXPECT_EQ(FormOf(sent[2]), std::string("UID=7 UGUID=") + kToken + " action=logout Timezone=UTC sig_time=" + time +
                                   " sig_crc=" + HexDigest(DigestKind::Sha1, time + kToken + "key"));
}

TEST_F(ValtorManagerTest, ALoginWaitsForASaveButASaveForNoList) {
    Connect();
    Service<WebClient>().waitsForLoopback = false;
    peer.Answer({.held = true});
    SignIn();
    platform().LoadScores("1", {});
    me().Update({});
    platform().Authenticate("marlin", "pw", {});
    while (peer.requests().size() < 3) Step();
    // Sent after the login, this one shows that the login has had its chance.
    User::ResetPassword("marlin", {});
    while (peer.requests().size() < 4) Step();
    EXPECT_EQ(peer.last().Field("action"), "reset_pwd");

    peer.Release();
    while (peer.requests().size() < 5) Step();
    EXPECT_EQ(peer.last().Field("action"), "login");
    peer.Release();
}

TEST_F(ValtorManagerTest, ThePlatformOpensTheScreensThatItIsGiven) {
    ValtorManager& manager = Connect();
    Build("[{name: Board, active: false}]");
    manager.leaderboardUIObject = Object("Board");
    platform().ShowAchievementsUI();
    EXPECT_FALSE(Object("Board").activeSelf());
    platform().ShowLeaderboardUI();
    EXPECT_TRUE(Object("Board").activeSelf());
}

TEST_F(ValtorManagerTest, ASilentServerHoldsUpNoFrameAndACancelEndsOneRequest) {
    auto& manager = Connect();
    Service<WebClient>().waitsForLoopback = false;
    peer.Answer({.body = R"({"success": false, "message": "Late"})", .held = true});
    std::vector<std::string> errors;
    for (const char* name : {"a", "b"}) {
        User::ResetPassword(name, {&owner, [&](bool, const std::string& error) { errors.push_back(error); }});
    }
    while (peer.requests().size() < 3) Step();
    EXPECT_TRUE(manager.isDownloading());
    EXPECT_THAT(errors, ElementsAre());

    manager.CancelRequest();
    Step(3);
    EXPECT_THAT(errors, ElementsAre("Request cancelled"));

    peer.Release();
    while (errors.size() < 2) Step();
    EXPECT_THAT(errors, ElementsAre("Request cancelled", "Late"));
}

TEST_F(ValtorManagerTest, ACallbackEndsWithItsOwner) {
    Connect();
    int calls = 0;
    auto screen = std::make_unique<Entity>();
    User::ResetPassword("a", {screen.get(), [&](bool, const std::string&) { ++calls; }});
    screen.reset();
    Step(3);
    EXPECT_EQ(peer.last().Field("action"), "reset_pwd");
    EXPECT_EQ(calls, 0);
}

TEST_F(ValtorManagerTest, AFailedPingSignsThePlayerOut) {
    auto& manager = Connect("pingIntervalSeconds: 2");
    RunFor(3);
    EXPECT_EQ(peer.requests().size(), 1u);

    SignIn();
    peer.Answer({R"({"success": true})"});
    RunFor(4);
    EXPECT_EQ(peer.requests().size(), 3u);
    EXPECT_TRUE(manager.isAuthenticated());

    peer.Answer({R"({"success": 1})"});
    manager.SetEnabled(false);
    RunFor(4);
    EXPECT_TRUE(manager.isAuthenticated());
    manager.SetEnabled(true);
    Step(3);
    EXPECT_FALSE(manager.isAuthenticated());
    EXPECT_EQ(me().userName, "");
}

TEST_F(ValtorManagerTest, NoSecretReachesTheLog) {
    Connect("secretKey: key, logDebugInfo: true, pingIntervalSeconds: 0");
    const std::string record = SuccessWith(R"({"Id": 7, "GUID": "fresh-token", "Username": "marlin"})");
    const std::string replies[] = {
        record,
        SuccessWith(record),
        record.substr(0, record.size() - 20),
        R"({"success": true, "message": "{\u0022\u0047UID\u0022: \u0022fresh-token\u0022}"})",
        R"({"results": [{"GUID": ["fresh-token"]}]})",
    };
    for (const std::string& reply : replies) {
        peer.Answer({reply});
        platform().Authenticate("marlin", "pw", {});
        Step(2);
    }
    SignIn();
    peer.AnswerWith([](const PeerRequest& request) {
        return PeerReply{"<p>" + request.Field("sig_crc") + request.Field("UGUID") + request.Field("Password")};
    });
    me().ChangePassword("pw", {});
    Step(2);

    EXPECT_EQ(Logged("/game/users.php?action&Username&Password&sig_time&sig_crc"), 5);
    EXPECT_EQ(Logged("TEXT: "), 7);
    EXPECT_GE(Logged("marlin"), 2);
    for (const char* secret : {"fresh-token", kToken, kDigestOfPw}) EXPECT_EQ(Logged(secret), 0) << secret;
    for (const PeerRequest& request : peer.requests()) EXPECT_EQ(Logged(request.Field("sig_crc")), 0);
}

TEST_F(ValtorManagerTest, OnlyALoginWithARecordAuthenticates) {
    Connect();
    const std::pair<std::string, bool> cases[] = {{R"({"success": true})", true}, {SuccessWith("{broken"), false}};
    for (const auto& [reply, expected] : cases) {
        peer.Answer({reply});
        std::optional<bool> success;
        platform().Authenticate("marlin", "pw", {&owner, [&](bool ok, const std::string&) { success = ok; }});
        Step(2);
        EXPECT_EQ(success, expected) << reply;
        EXPECT_FALSE(me().authenticated()) << reply;
    }
}

TEST_F(ValtorManagerTest, CallsThatCannotBeMadeSendNothing) {
    Connect();
    SignIn();
    std::vector<std::string> heard;
    me().AddContact("", eContactType::Friend,
                    {&owner, [&](bool, const std::string& error) { heard.push_back(error); }});
    for (const char* score : {"many", "3000000000"}) {
        platform().ReportScore(score, "1", {&owner, [&](bool ok) { heard.push_back(ok ? "sent" : "failed"); }});
    }
    EXPECT_THROW(std::make_shared<User>()->RemoveContact("dory", {}), ExceptionOnlyLocalUser);
    EXPECT_THROW(platform().LoadAchievements({}), std::invalid_argument);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("No user", "failed", "failed"));
    EXPECT_EQ(peer.requests().size(), 1u);
}

TEST_F(ValtorManagerTest, AScreenshotIsASmallPngWithoutTheExcludedCameras) {
    Make<Camera>("clearMode: SolidColor, backgroundColor: red");
    const Ref<Camera> onTop = Make<Camera>("clearMode: SolidColor, backgroundColor: blue, depth: 1");
    EXPECT_EQ(TakeThumbnail(18).At(31, 17), Color::blue);
    EXPECT_EQ(TakeThumbnail(18, {onTop}).At(31, 17), Color::red);

    const std::vector<std::uint8_t> png = Make<ValtorManager>().CaptureScreenshot(18);
    EXPECT_THAT(std::vector({png.at(1), png.at(19), png.at(23)}), ElementsAre('P', 32, 18));
    EXPECT_EQ(Service<Screen>().height(), 720);
}

TEST_F(ValtorManagerTest, AProfileIsReadLenientlyAndKnowsWhetherItIsOnline) {
    auto& manager = Connect();
    ValtorDemoUser user;
    user.FromJson(
        R"({"Id": "x", "CustomData": "{\"Coins\": 9}", "Platforms": [{"PlatformId": 4}], "LastSeen": "soon"})");
    EXPECT_EQ(user.customData.Dump(), R"({"Coins":0})");
    EXPECT_EQ(user.platforms.at(0).platformId, "4");
    EXPECT_EQ(user.state(), UserState::Offline);
    user.FromJson(R"({"CustomData": {"Coins": 250.0}})");
    EXPECT_EQ(user.coins(), 250);

    manager.playingSeconds = 60;
    for (const auto& [seconds, state] :
         {std::pair(60, UserState::Playing), {120, UserState::Online}, {121, UserState::Offline}}) {
        user.lastSeen = Clock::now().AddSeconds(-seconds);
        EXPECT_EQ(user.state(), state) << seconds;
    }
}

}  // namespace
}  // namespace reef
