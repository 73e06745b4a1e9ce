/*
 * Ends a session in four ways, by choice, by a refused token, by an unanswered ping and by
 * quitting, each after a new launch and sign-in. The log must then hold the matching line exactly
 * once, and neither the session token nor the password.
 */
#include "account_test.h"
#include "game/ui/dialogs/dialog_buttons.h"

namespace reef {
namespace {

/// What the log tells of an account's sign-outs, which the player may ask about after the game has closed.
class SignOutLogTest : public AccountTest {
protected:
    /// Long enough for the next keep-alive ping and its answer.
    void AwaitPing() { Step(static_cast<int>(31 / frameTime)); }
};

TEST_F(SignOutLogTest, EachSignOutIsLoggedWithItsCauseAndNoSecret) {
    const struct {
        const char* name;
        std::function<void()> signOut;
        const char* logged;
    } cases[] = {
        {"marlin", [this] { SignOut(); }, "marlin signs out, as the player chose"},
        {"remora",
         [this] {
             // A token the server does not know makes the next ping come back as a refusal, so the
             // client ends the session by itself.
             ValtorManager::localUser()->sessionToken = "forgotten-by-the-server";
             AwaitPing();
         },
         "remora is signed out, because the server refused the session: "},
        {"wrasse",
         [this] {
             server.reset();
             AwaitPing();
         },
         "wrasse is signed out, because the ping had no answer: "},
        {"grouper",
         [this] {
             Make<QuitGameButton>().OnButtonClick();
             Press("Yes Button");
         },
         "grouper signs out, as the player quits the game"},
    };
    for (const auto& [name, signOut, logged] : cases) {
        SCOPED_TRACE(name);
        Launch();
        Join(name);
        // Copied before signOut(), because the remora case overwrites the token and the log has to
        // be searched for the one in use until then.
        const std::string token = ValtorManager::localUser()->sessionToken;
        signOut();
        EXPECT_FALSE(ValtorManager::localUser()->authenticated());
        EXPECT_EQ(Logged(logged), 1);
        EXPECT_EQ(Logged(fmt::format("{}: no reason given", logged)), 0);
        for (const std::string& secret : {token, std::string(kPassword)}) EXPECT_EQ(Logged(secret), 0) << secret;
    }
}

}  // namespace
}  // namespace reef
