#pragma once

#include <memory>
#include <string>

#include "game/online/accounts/social_manager_panel.h"

namespace reef {

class InputField;
class Text;
class User;

/// Signs in with a name and a password, and counts down while the server takes its time.
class SocialManagerScene : public SocialManagerPanel {
public:
    /// Seconds until the player is told that the server is slow. A later answer still signs in.
    static constexpr float kPatience = 5;

    Ref<InputField> LoginUsername;
    Ref<InputField> LoginPassword;
    Ref<Text> LoginStatusText;
    int LoginTimeout = 30;
    Event<> eventUserLoginFail;
    Event<> eventUserLoggedIn;

    bool UserAuthenticated = false;
    /// The server has refused the latest attempt.
    bool loginFailed = false;
    /// From a registration to that account's first sign-in.
    bool isNewUser = false;
    /// What is left of `kPatience`; -1 when idle.
    float timeoutTimer = -1;
    /// The credentials of the attempt.
    std::string userName;
    std::string passWord;

    bool isSigningIn() const { return countdown.isRunning(); }

    /// With `userName` and `passWord`, or when either is empty, with what the inputs hold.
    virtual void UserLogin();
    /// With what the inputs hold, whatever an earlier attempt has left behind.
    void SubmitLogin() { SignInAs("", ""); }
    virtual void UserLogout();
    virtual void OnUserLogin(bool success, const std::string& error);

    DESCRIBE(SocialManagerScene,
             FIELDS(LoginUsername, LoginPassword, LoginStatusText, LoginTimeout, eventUserLoginFail, eventUserLoggedIn),
             STATE(UserAuthenticated, loginFailed, isNewUser, timeoutTimer, userName), PROPERTIES(isSigningIn),
             OPERATIONS(UserLogin, SubmitLogin, UserLogout), AT_LEAST(LoginTimeout, 0))

protected:
    /// Does nothing during the countdown of another attempt.
    void SignInAs(std::string name, std::string password);

private:
    Routine SendLogin();
    void OnLoginReply(int attempt, bool success, const std::string& error);
    Routine CountDown();
    void ForgetCredentials();

    Task sending;
    Task countdown;
    int latestAttempt = 0;
    /// Who has been signed in since the latest attempt began.
    std::shared_ptr<User> signedIn;
};

}  // namespace reef
