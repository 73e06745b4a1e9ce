/*
 * Runs a sign-in as two routines side by side: `SendLogin` waits for the platform and sends the
 * credentials, while `CountDown` shows the time left. They meet in shared state: the local user,
 * `loginFailed` and `timeoutTimer`. A reply goes through `OnLoginReply`, which decides whether it
 * still counts, and then `OnUserLogin`, which tells the listeners. What the last attempt left in
 * that state is reset before the routines start.
 */
#include "game/online/accounts/social_manager_scene.h"

#include "engine/base/format.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/player_data/player_info.h"
#include "game/online/analytics/firebase_events.h"
#include "game/online/client/valtor_demo_user.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(SocialManagerScene)

void SocialManagerScene::SignInAs(std::string name, std::string password) {
    // Tested before anything is stored, because `SendLogin` may still be waiting and reads the
    // credentials only when it sends them.
    if (isSigningIn()) return;
    userName = std::move(name);
    passWord = std::move(password);
    UserLogin();
}

void SocialManagerScene::UserLogin() {
    if (isSigningIn()) return;
    // Credentials already held go before the fields. If either is missing both are read again, so
    // that a name is not paired with the password of another source.
    if (userName.empty() || passWord.empty()) {
        userName = TextOf(LoginUsername);
        passWord = TextOf(LoginPassword);
    }
    if (userName.empty() || passWord.empty())
        return ShowLiterally(LoginStatusText, Localized("hint_registerIncomplete"));

    ShowLiterally(LoginStatusText, Localized("hint_loginLoadingPlayerData"));
    loginFailed = false;
    signedIn.reset();
    // An earlier routine may still be waiting for the platform; left running, it would send the
    // new credentials a second time.
    sending.Stop();
    sending = StartRoutine(SendLogin());
    timeoutTimer = kPatience;
    countdown = StartRoutine(CountDown());
}

Routine SocialManagerScene::SendLogin() {
    // The callback keeps this number, by which a late reply is told from that of the newest
    // attempt.
    const int attempt = ++latestAttempt;
    while (!ValtorManager::isInitialized()) co_await NextFrame();
    ValtorManager::platform().Authenticate<ValtorDemoUser>(
        userName, passWord,
        {this, [this, attempt](bool success, const std::string& error) { OnLoginReply(attempt, success, error); }});
}

// An attempt that has timed out is still open, so two may be answered, in either order. The first success holds.
void SocialManagerScene::OnLoginReply(int attempt, bool success, const std::string& error) {
    const std::shared_ptr<User> user = ValtorManager::localUser();
    if (!signedIn) {
        if (success) signedIn = user;
        // Say attempt 1 has timed out and 2 is under way. If 1 now fails, nothing happens, as 2
        // may still succeed; if 1 succeeds, the player is signed in, and a later failure of 2 is
        // dropped.
        if (success || attempt == latestAttempt) OnUserLogin(success, error);
    } else if (success) {
        // A second success does not invoke the login event again. The first user stays the local
        // one, and takes the newer session token if both are the same account.
        if (user->idLong == signedIn->idLong) signedIn->sessionToken = user->sessionToken;
        ValtorManager::platform().SetLocalUser(signedIn);
    }
}

void SocialManagerScene::OnUserLogin(bool success, const std::string& error) {
    UserAuthenticated = success;
    ShowLiterally(LoginStatusText, "");
    if (success) return eventUserLoggedIn.Invoke();

    loginFailed = true;
    ForgetCredentials();
    eventUserLoginFail.Invoke();
    Log::Info("Login failed: Incorrect username or password.");
    // The line above is the same whatever the cause, so the server's own words go beside it.
    if (!error.empty()) Log::Info("Why the server refused: {}", error);
    ShowLiterally(LoginStatusText, Localized("hint_loginFail") + "\n\r" + TranslatedReason(error));
}

Routine SocialManagerScene::CountDown() {
    const std::string pending = Localized("hint_loginAuthPending");
    while (!ValtorManager::localUser()->authenticated() && !loginFailed && timeoutTimer > 0) {
        timeoutTimer -= Clock::deltaTime();
        ShowLiterally(LoginStatusText, Format("{0}\n\r{1}", pending, FormatNumber(timeoutTimer, "N0")));
        co_await NextFrame();
    }

    // Asked before the timeout, so a success that arrives as the time runs out still counts.
    if (ValtorManager::localUser()->authenticated()) {
        UserAuthenticated = true;
        timeoutTimer = -1;
        if (const auto playerInfo = GetComponent<PlayerInfo>(); playerInfo && isNewUser) playerInfo->SavePlayerData();
        FirebaseEvents::accountLogin.Invoke(ValtorManager::localUser()->idLong);
    } else if (!loginFailed) {
        // A refusal has already put its own message here.
        ShowLiterally(LoginStatusText, Localized("hint_loginTimeout"));
    }
}

void SocialManagerScene::UserLogout() {
    if (ValtorManager::isInitialized()) ValtorManager::platform().Logout();
    ForgetCredentials();
    UserAuthenticated = false;
}

// The credentials stand both here and in the local user, so both copies are cleared. With its own
// pair empty, the next `UserLogin` reads the fields.
void SocialManagerScene::ForgetCredentials() {
    userName.clear();
    passWord.clear();
    ValtorManager::localUser()->userName.clear();
    ValtorManager::localUser()->password.clear();
}

}  // namespace reef
