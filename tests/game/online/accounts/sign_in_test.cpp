/*
 * Drives the sign-in, registration, reset and sign-out screens by their buttons and fields, then
 * checks the scene reached, the credits and the messages shown. Most tests use the local server on
 * a scratch folder, where a second Launch shows what outlasts a run. Others point the game at an
 * HttpPeer that hangs up or holds replies back; for the latter, LaunchSlow and Release must be
 * used as a pair.
 */
#include <algorithm>

#include "account_test.h"
#include "engine/base/format.h"
#include "engine/services/preferences.h"
#include "engine/services/text_file.h"
#include "engine/services/web_client.h"
#include "game/core/events/game_events.h"
#include "game/online/analytics/firebase_events.h"
#include "game/online/client/valtor_platform.h"
#include "support/http_peer.h"

namespace reef {
namespace {

using testing::HasSubstr;

class SignInTest : public AccountTest {
protected:
    // Game and server are closed first, so that whatever they write on shutdown is searched too. A
    // test that goes on afterwards has to call Launch again.
    void ExpectPasswordInNoFile() {
        Restart();
        server.reset();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file()) {
                EXPECT_EQ(TextOfFile(entry.path()).find(kPassword), std::string::npos) << entry.path();
            }
        }
    }

    // Gives the first line of the first matching file, or an empty string if there is none.
    // Directory order is unspecified, so the folder should hold a single code.
    std::string ResetCode() {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("reset-code-"))
                return Split(TextOfFile(entry.path()), '\n')[0];
        }
        return "";
    }

    /// A server that signs anybody in, but holds back its replies to one action.
    void LaunchSlow(HttpPeer& peer, const std::string& slowAction) {
        heldAction = slowAction;
        // The action is captured by value because the peer calls this after LaunchSlow has
        // returned. The user is JSON dumped to a string inside the reply's own JSON, and the Id is
        // the length of the name, so "marlin" gets 6.
        peer.AnswerWith([slowAction](const PeerRequest& request) {
            const std::string name = request.Field("Username");
            const Json user = Json::Object{{"Id", name.size()}, {"Username", name}, {"GUID", "token"}};
            const Json reply = Json::Object{{"success", true}, {"message", user.Dump()}};
            return PeerReply{.body = reply.Dump(), .held = request.Field("action") == slowAction};
        });
        Launch(peer.url());
        // With "info" held, the very first reply is missing, and settling while the client still
        // waits for loopback replies would stall. For other actions the start is allowed to finish
        // first.
        if (slowAction != "info") Settle();
        Service<WebClient>().waitsForLoopback = false;
    }

    /// Once that many requests are being held.
    void Release(HttpPeer& peer, int count) {
        const auto isHeld = [this](const PeerRequest& request) { return request.Field("action") == heldAction; };
        // The count must match exactly. Releasing before all the expected requests have arrived
        // would leave the order of answers untested.
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count_if(peer.requests(), isHeld) == count; }, 3600));
        peer.Release();
        Service<WebClient>().waitsForLoopback = true;
        Settle();
    }

    std::string heldAction;
};

TEST_F(SignInTest, TheGuestPlaysWithStartingCreditsAndLeavesNoName) {
    Launch();
    EventCounter guestLogins(FirebaseEvents::guestLogin);
    Press("Guest Button");

    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(Player().credits, 10000);
    EXPECT_EQ(guestLogins.count, 1);
    EXPECT_FALSE(Service<Preferences>().HasKey("PlayerName"));
    EXPECT_FALSE(Object("Login Page").activeSelf());
}

TEST_F(SignInTest, SigningOutSavesAndCanBeRepeatedEvenWhilePaused) {
    Launch();
    Join("marlin");
    // Answering No first shows that a declined sign-out leaves the player in the main menu.
    Screens().StartRoutine(Screens().LogOutPlayer(false));
    Press("No Button");
    RunFor(1);
    ASSERT_EQ(SceneName(), "MainMenu");

    for (int round = 0; round < 3; ++round) {
        // Each round adds one credit before signing out, so rounds begin with 10000, 10001 and
        // 10002 if every sign-out saves.
        EXPECT_EQ(Player().credits, 10000 + round);
        Player().AddCredits(1);
        // The dialog and the change of scene must both work with scaled time stopped.
        Clock::SetTimeScale(0);
        SignOut();
        Press("Guest Button");
        EXPECT_TRUE(PlayerIsGuest());
        EXPECT_EQ(Player().credits, 10000);
        SignOut();
        SignIn("marlin");
        // Returning to the sign-in scene again and again must not leave extra managers behind.
        EXPECT_EQ(FindComponents<UserManager>().size(), 1u);
    }
}

TEST_F(SignInTest, TheSignInSceneWorksHoweverItIsReached) {
    // Skips the sign-in scene, so the game has to supply a guest by itself.
    Launch({}, "MainMenu");
    Settle();
    EXPECT_EQ(ValtorManager::localUser()->userName, "Guest");
    EXPECT_FALSE(Object("Connection Lost").activeSelf());

    GameEvents::eventLoadLobbyScene.Invoke();
    Join("marlin");

    // Taking the user away stands in for a lost session; the Reconnect button must then lead back
    // to the sign-in form.
    ValtorManager::platform().SetLocalUser(nullptr);
    Press("Reconnect Button");
    SignIn("marlin");
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(SignInTest, ANewAccountGetsItsCreditsLaterAndResetsNoOtherAccount) {
    Launch();
    Join("marlin");
    Player().SetCredits(77);
    SignOut();

    // Registering coral must not hand starting credits to marlin, who signs in next and still has
    // 77.
    Register("coral");
    SignIn("marlin");
    EXPECT_EQ(Player().credits, 77);

    // Coral has not signed in yet, so its claim to starting credits has to survive the restart.
    Launch();
    SignIn("coral");
    EXPECT_EQ(Player().credits, 10000);
}

TEST_F(SignInTest, ACodeResetsAForgottenPassword) {
    Launch();
    Register("marlin");
    Press("Forgot Password Button");
    Press("Request Code Button");
    Enter("Reset Password Input", "new-moon");
    Enter("Reset Code Input", "wrong");
    Press("Change Password Button");
    EXPECT_THAT(Dismiss(), HasSubstr("code"));

    Enter("Reset Code Input", ResetCode());
    Press("Change Password Button");
    EXPECT_THAT(Shown("Login Status"), HasSubstr("has been changed"));
    // Nothing is typed here, so the form must already hold the name and the new password.
    Press("Sign In Button");
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(SignInTest, AServerThatIsDownIsReportedAndCanBeTriedAgain) {
    AllowErrors("Failed to get Valtor server info");
    HttpPeer peer;
    peer.Answer({.hangsUp = true});
    Launch(peer.url());
    Press("Guest Button");
    EXPECT_THAT(Shown("Login Status"), HasSubstr("Could not sign in.\n\r"));
    Register("marlin");
    EXPECT_THAT(Shown("Register Status"), HasSubstr("Could not create the account.\n\r"));

    // Launch started the local server as well, although the game was sent to the peer. Moving the
    // root there brings the server back up, and the filled form can be submitted again.
    ValtorManager::instance->urlRootProduction = server->url();
    Press("Create Account Button");
    Press("Sign In Button");
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(SignInTest, ASlowServerTimesOutAndTheFirstLateAnswerHolds) {
    HttpPeer peer;
    LaunchSlow(peer, "login");
    Press("Guest Button");
    EXPECT_EQ(Shown("Login Status"), "Signing in…\n\r5");
    RunFor(5);
    EXPECT_THAT(Shown("Login Status"), HasSubstr("slow to answer"));

    // The guest's request is still held, so a second one joins it and Release waits for 2. Both
    // replies then come late, and only one may set the user.
    SignIn("marlin");
    EXPECT_EQ(Screens().userName, "marlin");
    Release(peer, 2);
    EXPECT_EQ(SceneName(), "MainMenu");
    // Otherwise nothing would be saved any more.
    EXPECT_EQ(Player().user, ValtorManager::localUser());
}

TEST_F(SignInTest, ASignInBeforeTheServersFirstAnswerWaitsForIt) {
    HttpPeer peer;
    LaunchSlow(peer, "info");
    Press("Guest Button");
    RunFor(5);
    EXPECT_THAT(Shown("Login Status"), HasSubstr("slow to answer"));

    // One "info" reply is held. Once it arrives, the guest's earlier press has to finish without
    // another click.
    Release(peer, 1);
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(SignInTest, ThePasswordIsInNoFile) {
    Launch();
    // Automatic sign-in is the case in which the game has reason to keep the password.
    Press("Auto Login Toggle");
    Join("marlin");
    ExpectPasswordInNoFile();
}

TEST_F(SignInTest, ARealKeyStoreSignsInAutomaticallyUntilTheSignOut) {
    // Needs a key store that the script provides, so an ordinary run skips it.
    if (!std::getenv("REEFSPIN_TEST_KEY_STORE")) GTEST_SKIP() << "run it through tests/support/with_key_store.sh";
    Launch();
    Press("Auto Login Toggle");
    Join("marlin");
    ExpectPasswordInNoFile();

    Launch();
    RunFor(1);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(ValtorManager::localUser()->userName, "marlin");

    SignOut();
    Launch();
    RunFor(1);
    EXPECT_EQ(SceneName(), "SignIn");
    // Signing out ends the automatic sign-in but leaves the password filled in.
    EXPECT_EQ(On<InputField>("Password Input").text, kPassword);
}

}  // namespace
}  // namespace reef
