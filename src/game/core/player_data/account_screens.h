#pragma once

#include <string>

namespace reef {

/// What the game's core needs from the screens that sign in. They live on the player manager's object.
class AccountScreens {
public:
    virtual ~AccountScreens() = default;

    /// On the status line of the sign-in panel.
    virtual void ShowLoginStatus(const std::string& text) = 0;
    /// On the status line of the registration panel.
    virtual void ShowRegisterStatus(const std::string& text) = 0;
    /// Beside the password on the account panel.
    virtual void ShowPasswordHint(const std::string& text) = 0;
    /// Whether the account has just been registered. Only the first to ask is told so.
    virtual bool TakeIsNewUser() = 0;
    /// Posts the round's score, unless the player is the guest.
    virtual void LeaderboardsPost() = 0;
};

}  // namespace reef
