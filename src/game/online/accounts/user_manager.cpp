#include "game/online/accounts/user_manager.h"

#include "engine/base/format.h"
#include "engine/input/display.h"
#include "engine/services/key_store.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_info.h"
#include "game/core/scenes/scene_loader.h"
#include "game/online/analytics/firebase_events.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/dialogs/message_dialog_manager.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {
namespace {

constexpr const char* kNamePreference = "PlayerName";
constexpr const char* kAutoLoginPreference = "UseAutoLogin";
constexpr const char* kPasswordSecret = "PlayerAuth";
/// A head start for the last save, in real seconds: the game may be paused.
constexpr float kSignOutDelay = 0.335f;

}  // namespace

REGISTER(UserManager)

void UserManager::Created() {
    SocialPanels::Created();
    if (sharedAccountPassword.empty()) sharedAccountPassword = Service<Settings>().backend.sharedAccountPassword;
    playerInfo = GetComponent<PlayerInfo>();
    Service<Display>().neverSleep = true;
    eventLeaderboardLoaded.AddListener(this, &UserManager::OnEventLeaderboardLoaded);
}

void UserManager::Enabled() {
    SocialPanels::Enabled();
    Log::Info("Valtor Client Version: {}", ValtorManager::VALTOR_VERSION);
}

void UserManager::Started() {
    GameEvents::eventUserLoggedIn.AddListener(this, &UserManager::OnEventUserLoggedIn);
    GameEvents::eventShowAccountScreen.AddListener(this, &UserManager::ShowMyAccount);
    eventSavePlayerInfo.AddListener(this, [this] { playerInfo->SavePlayerData(); });

    Fill(LoginUsername, Service<Preferences>().GetString(kNamePreference));
    Fill(LoginPassword, Service<KeyStore>().Get(kPasswordSecret));
    if (AutoLoginToggle) AutoLoginToggle->isOn = ReadFlagPreference(kAutoLoginPreference, false);
    StartRoutine(SignInAutomatically());
}

void UserManager::Update() {
    const bool isAuthenticated = ValtorManager::localUser()->authenticated();
    const bool showsName = autoLoginName && !autoLoginName->text.empty();
    if (!startGameTriggered && (startingEngines ? UserAuthenticated : isAuthenticated)) {
        InitiateGameStartup();
    } else if (!isAuthenticated && !showsName && !IsShown(loginPanel) && !IsShown(registerPanel)) {
        SetShown(findingServerPanel, true);
    }

    if (!isAuthenticated) return;
    const bool isGuest = PlayerIsGuest();
    SetShown(updateUserButton, !isGuest);
    SetShown(newAccountButton, isGuest);
}

bool UserManager::PlayerIsGuest() const { return reef::PlayerIsGuest(); }

Routine UserManager::SignInAutomatically() {
    startingEngines = startGameTriggered = false;
    co_await NextFrame();
    if (!AutoLoginToggle || !AutoLoginToggle->isOn) co_return;
    if (Trim(TextOf(LoginUsername)).empty() || Trim(TextOf(LoginPassword)).empty()) co_return;

    ShowLiterally(autoLoginName, TextOf(LoginUsername));
    SetShown(preLoginPanel, false);
    while (!ValtorManager::isInitialized()) co_await NextFrame();
    // The player may have tired of waiting, and chosen a way in by hand.
    if (userName.empty()) UserLogin();
}

void UserManager::LogInGuestPlayer() {
    if (isSigningIn()) return;
    SignInAs("Guest", sharedAccountPassword);
    FirebaseEvents::guestLogin.Invoke();
}

void UserManager::SetAutoLoginToggle() {
    Service<Preferences>().SetString(kAutoLoginPreference, AutoLoginToggle->isOn ? "True" : "False");
}

void UserManager::RememberName(const std::string& name) { Service<Preferences>().SetString(kNamePreference, name); }

void UserManager::RememberPassword(const std::string& password) { Service<KeyStore>().Set(kPasswordSecret, password); }

void UserManager::InitiateGameStartup() {
    startGameTriggered = true;
    if (!PlayerIsGuest()) {
        RememberName(TextOf(LoginUsername));
        RememberPassword(TextOf(LoginPassword));
    }
    playerInfo->LoadPlayerData();
    StartGame();
}

void UserManager::StartGame() {
    startingEngines = true;
    if (developerMode && !loadSceneLoading) return SetShown(preLoginPanel, false);
    SceneLoader::instance->LoadSceneByIndex(menuSceneIndex);
    HideUserScreens();
}

Routine UserManager::LogOutPlayer(bool /*registerNewPlayer*/) {
    const auto dialog = MessageDialogManager::instance->NewConfirmation("msg_logout");
    auto answer = MessageDialog::AwaitAnswer(dialog);
    co_await answer;
    if (!MessageDialog::IsConfirmed(dialog)) co_return;

    Log::Info("{} signs out, as the player chose", ValtorManager::localUser()->userName);
    eventSavePlayerInfo.Invoke();
    co_await RealSeconds(kSignOutDelay);
    UserLogout();
}

void UserManager::UserLogout() {
    SocialPanels::UserLogout();
    Service<Preferences>().SetString(kAutoLoginPreference, "false");
    GameEvents::eventLoadNextScene.Invoke(SceneLoader::instance->loginSceneIndex);
    GameEvents::eventDespawnAll.Invoke();
    Destroy(gameObject());
}

void UserManager::ShowPreLogin(bool value) {
    if (!value) UserLogout();
    SetShown(loginPanel, !value);
    SetShown(preLoginPanel, value);
    SetShown(privacyPolicyButton, true);
}

void UserManager::ShowUserLogin() {
    if (ChangingPassword()) return;
    SetShown(preLoginPanel, false);
    SetShown(registerPanel, false);
    SetShown(loginPanel, true);
    SetShown(privacyPolicyButton, true);
}

void UserManager::ShowUserRegistration() {
    SetShown(loginPanel, false);
    SetShown(preLoginPanel, false);
    SetShown(registerPanel, true);
    SetShown(privacyPolicyButton, true);
}

void UserManager::HideUserScreens() {
    for (const auto& part :
         {preLoginPanel, loginPanel, registerPanel, ResetPasswordPanel, accountPanel, privacyPolicyButton})
        SetShown(part, false);
}

void UserManager::ShowLoginStatus(const std::string& text) { ShowLiterally(LoginStatusText, text); }

void UserManager::ShowRegisterStatus(const std::string& text) { ShowLiterally(registerStatusText, text); }

void UserManager::ShowPasswordHint(const std::string& text) { ShowLiterally(AccountPasswordInfo, text); }

// Whoever registers one account and then signs in to another must not have that one's credits reset.
bool UserManager::TakeIsNewUser() {
    return ValtorManager::localUser()->idLong == newUserId && std::exchange(isNewUser, false);
}

}  // namespace reef
