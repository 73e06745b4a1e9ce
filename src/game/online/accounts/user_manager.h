#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/player_data/account_screens.h"
#include "game/online/accounts/social_panels.h"

namespace reef {

class Button;
class LeaderboardFields;
class MyAccountButton;
class PlayerInfo;
class Score;
class Sprite;
class Toggle;

/// The account screens, on the player manager's object from the sign-in scene to the sign-out. The way in and out is
/// in user_manager.cpp, the forms are in user_manager_forms.cpp, and the list is in user_manager_leaderboard.cpp.
class UserManager : public SocialPanels, public AccountScreens {
public:
    /// Stays in the scene after signing in, unless `loadSceneLoading` is set.
    bool developerMode = false;
    bool loadSceneLoading = false;
    int menuSceneIndex = 4;
    /// When empty, that of the settings.
    std::string sharedAccountPassword;
    Ref<Toggle> AutoLoginToggle;
    Ref<Text> autoLoginName;
    /// Comes up when nobody is signed in and no form is showing.
    Ref<GameObject> findingServerPanel;
    Ref<GameObject> preLoginPanel;
    Ref<GameObject> privacyPolicyButton;
    Ref<GameObject> loginPanel;
    Ref<Text> registerStatusText;
    /// Raising it saves the player's data.
    Event<> eventSavePlayerInfo;

    Ref<GameObject> accountPanel;
    Ref<InputField> AccountUsername;
    Ref<InputField> AccountScreenname;
    Ref<InputField> AccountPassword;
    Ref<InputField> AccountPasswordConfirm;
    Ref<Text> AccountPasswordInfo;
    Ref<InputField> AccountEmail;
    Ref<Button> updateUserButton;
    /// Takes the place of the update button for the guest.
    Ref<Button> newAccountButton;

    Ref<GameObject> ResetPasswordPanel;
    Ref<InputField> ChangePasswordUsername;
    Ref<InputField> NewPassword;
    Ref<InputField> Code;
    Ref<GameObject> RequestCodeButton;
    Ref<GameObject> ChangePasswordButton;
    std::string emailAddress;

    // The screen that shows the leaderboard hands these over.
    Ref<GameObject> loadingText;
    Ref<LeaderboardFields> leaderboardFields;
    Ref<GameObject> leaderboardEntryContainer;
    AssetRef<Sprite> firstPlaceIcon;
    AssetRef<Sprite> secondPlaceIcon;
    AssetRef<Sprite> thirdPlaceIcon;
    Event<> eventLeaderboardLoaded;
    int RowsToDisplay = 7;
    int topScoresToHighlight = 3;

    bool startingEngines = false;
    bool startGameTriggered = false;

    Ref<Text> RegisterStatusText() const { return registerStatusText; }
    bool PlayerIsGuest() const;

    // In and out.
    void LogInGuestPlayer();
    void SetAutoLoginToggle();
    void InitiateGameStartup();
    void StartGame();
    /// Asks first, and saves.
    Routine LogOutPlayer(bool registerNewPlayer);
    /// Returns to the sign-in scene, and destroys its own object.
    void UserLogout() override;

    // Panels.
    void ShowPreLogin(bool value);
    void ShowUserLogin();
    void ShowUserRegistration();
    void HideUserScreens();

    // Forms.
    void UserRegister();
    void OnResetPasswordButtonDown();
    bool ChangingPassword() const;
    void RequestCode();
    void ChangePassword();
    /// Closes the reset panel, and puts it back to its first step.
    void CloseResetPassword();
    void ShowMyAccount();
    void UpdatePlayerAccountInfo();
    void ChangeUserPassword(const std::string& newPassword);
    /// Logs the server's answer.
    void DoesUserExist(const std::string& name, const std::string& password);
    void RegisterForMyAccountScreenEvent(Ref<MyAccountButton> button);
    void UnregisterForMyAccountScreenEvent(Ref<MyAccountButton> button);

    // The leaderboard.
    /// Loads the list after `delay` seconds of real time.
    void GetLeaderboardsScores(float delay) { StartRoutine(LoadLeaderboardAfter(delay)); }
    void LoadLeaderboardsScores();
    void ClearLeaderboardScores();
    void SetLeaderboardEntryContainer(Ref<GameObject> container) { leaderboardEntryContainer = container; }
    void OnEventLeaderboardLoaded();
    void LeaderboardsPost() override;

    void ShowLoginStatus(const std::string& text) override;
    void ShowRegisterStatus(const std::string& text) override;
    void ShowPasswordHint(const std::string& text) override;
    bool TakeIsNewUser() override;

    DESCRIBE(UserManager,
             FIELDS(developerMode, loadSceneLoading, menuSceneIndex, sharedAccountPassword, AutoLoginToggle,
                    autoLoginName, findingServerPanel, preLoginPanel, privacyPolicyButton, loginPanel,
                    registerStatusText, eventSavePlayerInfo, accountPanel, AccountUsername, AccountScreenname,
                    AccountPassword, AccountPasswordConfirm, AccountPasswordInfo, AccountEmail, updateUserButton,
                    newAccountButton, ResetPasswordPanel, ChangePasswordUsername, NewPassword, Code, RequestCodeButton,
                    ChangePasswordButton, emailAddress, loadingText, leaderboardEntryContainer, firstPlaceIcon,
                    secondPlaceIcon, thirdPlaceIcon, eventLeaderboardLoaded, RowsToDisplay, topScoresToHighlight),
             AT_LEAST(menuSceneIndex, 0), AT_LEAST(RowsToDisplay, 0), AT_LEAST(topScoresToHighlight, 0),
             STATE(startingEngines, startGameTriggered), PROPERTIES(PlayerIsGuest, ChangingPassword),
             OPERATIONS(LogInGuestPlayer, SetAutoLoginToggle, InitiateGameStartup, StartGame, LogOutPlayer,
                        ShowPreLogin, ShowUserLogin, ShowUserRegistration, HideUserScreens, UserRegister,
                        OnResetPasswordButtonDown, RequestCode, ChangePassword, CloseResetPassword, ShowMyAccount,
                        UpdatePlayerAccountInfo, ChangeUserPassword, DoesUserExist, GetLeaderboardsScores,
                        LoadLeaderboardsScores, ClearLeaderboardScores, SetLeaderboardEntryContainer, LeaderboardsPost))

private:
    /// What the account panel may change, apart from the password.
    struct Identity {
        std::string userName;
        std::string screenName;
        std::string email;
    };

    void Created() override;
    void Enabled() override;
    void Started() override;
    void Update() override;

    void OnEventUserLoggedIn(bool isLoggedIn) { UserAuthenticated = isLoggedIn; }
    Routine SignInAutomatically();
    static void RememberName(const std::string& name);
    static void RememberPassword(const std::string& password);

    void OnRegistered(const User& user, bool success, const std::string& error);
    void ShowResetStep(bool hasCode);
    void SaveIdentity(const Identity& wanted);
    static bool IsFitToShow(const std::string& screenName);
    /// Keeps the screen name that the account has, and says why.
    void RefuseScreenName();

    Routine LoadLeaderboardAfter(float delay);
    void ShowScores(const std::vector<Score>& scores);
    void AddRow(const Score& score, int position);

    Ref<PlayerInfo> playerInfo;
    /// Of the account that `isNewUser` speaks of.
    std::int64_t newUserId = 0;
    bool isRegistering = false;
    bool isSavingIdentity = false;
};

}  // namespace reef
