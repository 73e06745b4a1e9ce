/*
 * Runs the real client against a local server that keeps its accounts in a scratch folder, to see
 * that what one side writes the other can read. Launch() starts both, Register() and SignIn()
 * bring in a user, and Step() gives the requests time to be answered. Callbacks made by
 * Expecting() are counted in `awaited`, which must be back at zero when a test ends.
 */
#include "support/local_backend.h"

#include "engine/services/settings.h"
#include "game/online/client/mail.h"
#include "game/online/client/news.h"
#include "game/online/client/valtor_demo_user.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "support/world_test.h"

namespace reef {
namespace {

/// The game's client against the local back end, wired as the application wires them.
class LocalBackendTest : public WorldTest {
protected:
    // A repeated launch ends the client first, then the server, and opens a new server on the same
    // folder. Accounts then have to come back from what was stored there.
    void Launch() {
        Restart();
        server.reset();
        server.emplace(backend::ServerOptions{.dataFolder = folder.path()});
        UseBackend(*server);
        Make<ValtorManager>();
        ASSERT_TRUE(RunUntil(ValtorManager::isInitialized));
    }

    static ValtorPlatform& platform() { return ValtorManager::platform(); }
    static User& me() { return *ValtorManager::localUser(); }

    /// A callback that must come, with this error or none, before the test ends.
    ResultCallback Expecting(std::string expected = "") {
        // Counted up here and down in the callback: one that never comes leaves the count above
        // zero, one that comes twice leaves it below, and TearDown() reports both.
        ++awaited;
        return {&owner, [this, expected](bool success, const std::string& error) {
                    --awaited;
                    EXPECT_EQ(success ? "" : error, expected);
                    // Needed beside the comparison of texts, which a failure with an empty error
                    // would pass.
                    EXPECT_EQ(success, expected.empty());
                }};
    }

    void Register(const std::string& name) {
        const auto user = std::make_shared<User>();
        user->userName = name;
        user->password = "contraseña";
        // Updating a user who is not signed in creates the account. It does not sign the user in,
        // so the tests call SignIn() afterwards.
        user->Update(Expecting());
        Step(2);
    }

    void SignIn(const std::string& name, const std::string& password = "contraseña") {
        platform().Authenticate<ValtorDemoUser>(name, password, Expecting());
        Step(2);
    }

    void TearDown() override { EXPECT_EQ(awaited, 0); }

    ScratchFolder folder;
    std::optional<backend::LocalServer> server;
    int awaited = 0;
};

TEST_F(LocalBackendTest, AnAccountAndItsLastSaveSurviveARestart) {
    Launch();
    SignIn("Guest", Service<Settings>().backend.sharedAccountPassword);
    // The apostrophe and the angle brackets must come through storage and transport unchanged,
    // since the same name is used to sign in after the restart.
    Register("O'Neil <b>");
    SignIn("O'Neil <b>");
    me().ChangePassword("new", Expecting());
    RunFor(31);
    for (int credits = 1; credits <= 5; ++credits) {
        me().customData.Set("Coins", credits);
        // No frame runs between these saves and the restart below, yet the fifth must be the one
        // found there. They take no callback from Expecting(), as the client may end before it
        // hears a reply.
        me().Update({});
    }

    Launch();
    platform().Authenticate("O'Neil <b>", "contraseña", Expecting("Wrong user name or password"));
    SignIn("O'Neil <b>", "new");
    // The cast to a reference throws if SignIn() produced another type of user.
    EXPECT_EQ(dynamic_cast<ValtorDemoUser&>(me()).coins(), 5);

    const std::shared_ptr<User> ended = ValtorManager::localUser();
    platform().Logout();
    // Puts back a user whose session has ended, so the server receives a token it no longer
    // accepts.
    platform().SetLocalUser(ended);
    me().Update(Expecting("You are not signed in"));
    Step(2);
}

TEST_F(LocalBackendTest, TheReplyToAnEarlierSaveDoesNotUndoALaterOne) {
    Launch();
    Register("marlin");
    SignIn("marlin");
    // This save leaves before Coins is set, and its reply arrives afterwards. If the reply's
    // record replaced the local data, the save made inside the callback would send a record
    // without the 40 and undo the later save.
    me().Update({&owner, [&](bool, const std::string&) { me().Update(Expecting()); }});
    me().customData.Set("Coins", 40);
    me().Update(Expecting());
    Step(3);

    // Signing in again loads the stored record, so the check covers the server's copy and not just
    // the local one.
    SignIn("marlin");
    EXPECT_EQ(me().customData["Coins"].ToInt(), 40);
}

TEST_F(LocalBackendTest, WhatTheScreensPostTheyCanLoad) {
    Launch();
    Register("dory");
    Register("marlin");
    SignIn("marlin");
    me().AddContact("dory", eContactType::Friend, Expecting());
    me().AddContact("nemo", eContactType::Friend, Expecting("User not found"));
    // The space before the second name must be ignored, and marlin writes to himself so that his
    // own list of received mail has an entry.
    Mail::Send(std::vector<std::string>{"dory", " marlin"}, "Hello", "Keep swimming", false, Expecting());
    platform().ReportScore("1500", "1", "Big M", {});
    platform().ReportProgress("2", 100, {});

    std::vector<std::string> shown;
    // The requests from here on go out without a frame between them. The final check relies on
    // their being answered in the order sent: the loads see the posts above, and the friend is
    // still listed because the removal comes last.
    me().LoadFriends({&owner, [&](bool) { shown.push_back(me().friends.at(0)->userName); }});
    Mail::Load(eMailList::Received, 1, 3,
               {&owner, [&](const Mail::List& mail, int, int, const std::string&) {
                    shown.push_back(mail.at(0)->fromUser->userName + ": " + mail[0]->message);
                }});
    platform().LoadScores("1", {&owner, [&](const std::vector<Score>& scores) {
                                    shown.push_back(scores.at(0).user->userName + " " + scores[0].formattedValue());
                                }});
    platform().LoadAchievements({&owner, [&](const std::vector<Achievement>& goals) {
                                     shown.push_back(goals.at(1).completed() && goals[1].finished == 1 ? "done"
                                                                                                       : "open");
                                 }});
    News::Load(1, 3, {&owner, [&](const std::vector<News>& news, int, int, const std::string&) {
                          // An unreadable date would become a default DateTime, so the subject is
                          // noted only if the date was understood.
                          shown.push_back(news.at(0).date == DateTime() ? "undated" : news[0].subject);
                      }});
    me().RemoveContact("dory", Expecting());
    Step(2);
    EXPECT_THAT(shown,
                testing::ElementsAre("dory", "marlin: Keep swimming", "Big M 1500", "done", "Welcome to Reefspin"));
}

}  // namespace
}  // namespace reef
