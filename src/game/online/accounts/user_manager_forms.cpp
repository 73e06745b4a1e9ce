#include "engine/base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/input_field.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_info.h"
#include "game/online/accounts/forms/account_buttons.h"
#include "game/online/accounts/forms/password_rule.h"
#include "game/online/accounts/forms/populate_account_info.h"
#include "game/online/accounts/forms/user_registration_validator.h"
#include "game/online/accounts/user_manager.h"
#include "game/online/analytics/firebase_events.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/dialogs/message_dialog_manager.h"
#include "game/ui/widgets/screen_parts.h"
#include "rules/shown_name.h"

namespace reef {
namespace {

using DialogTypes = MessageDialog::DialogTypes;

void ShowNotice(std::string_view titleTerm, const std::string& message, DialogTypes type = DialogTypes::Info) {
    MessageDialogManager::instance->NewMessageDialog(Localized(titleTerm), EscapeMarkup(message), type);
}

void ShowAlert(const std::string& message) { ShowNotice("attention", message, DialogTypes::Alert); }

// The server's reasons for refusing the name itself, which the form then marks on the user-name field.
bool IsAboutTheUsername(const std::string& error) {
    return error == "That user name is taken" ||
           error == "A user name cannot be empty, hold a comma, or begin or end with a space";
}

}  // namespace

void UserManager::UserRegister() {
    if (isRegistering) return;
    if (TextOf(registerUsername).empty()) return ShowRegisterStatus(Localized("hint_registerNoUser"));
    if (TextOf(registerPassword).empty() || TextOf(confirmPassword).empty())
        return ShowRegisterStatus(Localized("hint_registerNoPass"));
    if (TextOf(registerEmail).empty()) return ShowRegisterStatus(Localized("hint_registerBadEmail"));
    if (TextOf(registerPassword) != TextOf(confirmPassword)) return ShowRegisterStatus(Localized("hint_userBadPass"));
    if (const std::string fault = PasswordFault(TextOf(registerPassword)); !fault.empty())
        return ShowRegisterStatus(fault);
    if (!ValtorManager::isInitialized()) return ShowRegisterStatus(Localized("hint_serverNotReady"));

    ShowRegisterStatus(Localized("hint_registerCreatingAccount"));
    isRegistering = true;
    const std::shared_ptr<User> user = UserFromRegistration();
    user->Update({this, [this, user](bool success, const std::string& error) { OnRegistered(*user, success, error); }});
}

void UserManager::OnRegistered(const User& user, bool success, const std::string& error) {
    isRegistering = false;
    if (!success) {
        Log::Info("Registration failed: {}", error);
        ShowRegisterStatus(Localized("hint_registerFail") + "\n\r" + TranslatedReason(error));
        const auto validator = registerPanel ? registerPanel->GetComponent<UserRegistrationValidator>() : nullptr;
        if (validator && IsAboutTheUsername(error)) validator->RefuseUsername(user.userName, error);
        return;
    }

    // Emptying an input sets off the form's validator, whose marks and message are then wiped.
    const auto inputs = {registerUsername, registerPassword, confirmPassword, registerEmail};
    for (const auto& input : inputs) Fill(input, "");
    for (const auto& input : inputs) {
        if (input->targetGraphic) input->targetGraphic->color = Color::white;
    }
    ShowRegisterStatus("");

    ShowLoginStatus(Localized("hint_registerAccountCreated"));
    Fill(LoginUsername, user.userName);
    Fill(LoginPassword, user.password);
    SetShown(loginPanel, !startGameTriggered);
    SetShown(registerPanel, false);
    isNewUser = true;
    newUserId = user.idLong;
    Log::Info("Account '{}' created successfully.", user.userName);
    FirebaseEvents::accountRegister.Invoke(user.idLong);
}

bool UserManager::ChangingPassword() const { return IsShown(ResetPasswordPanel); }

void UserManager::OnResetPasswordButtonDown() {
    SetShown(ResetPasswordPanel, true);
    Fill(ChangePasswordUsername, TextOf(LoginUsername));
}

void UserManager::RequestCode() {
    if (TextOf(ChangePasswordUsername).empty()) return;
    if (!ValtorManager::isInitialized()) return ShowAlert(Localized("hint_serverNotReady"));
    const auto onReply = [this](bool success, const std::string& error) {
        success ? ShowResetStep(true) : ShowAlert(TranslatedReason(error));
    };
    User::ResetPassword(TextOf(ChangePasswordUsername), {this, onReply});
}

void UserManager::ChangePassword() {
    const std::string name = TextOf(ChangePasswordUsername);
    const std::string password = TextOf(NewPassword);
    if (password.empty()) return ShowAlert(Localized("hint_registerNoPass"));
    if (const std::string fault = PasswordFault(password); !fault.empty()) return ShowAlert(fault);

    const auto onReply = [this, name, password](bool success, const std::string& error) {
        if (!success) return ShowAlert(TranslatedReason(error));
        SetShown(loginPanel, true);
        CloseResetPassword();
        ShowLoginStatus(Localized("hint_passwordResetComplete"));
        Fill(LoginUsername, name);
        Fill(LoginPassword, password);
    };
    User::ChangePassword(0, name, std::string(Trim(TextOf(Code))), password, {this, onReply});
}

void UserManager::CloseResetPassword() {
    SetShown(ResetPasswordPanel, false);
    ShowResetStep(false);
    Fill(Code, "");
    Fill(NewPassword, "");
}

void UserManager::ShowResetStep(bool hasCode) {
    SetShown(ChangePasswordUsername, !hasCode);
    SetShown(RequestCodeButton, !hasCode);
    SetShown(Code, hasCode);
    SetShown(NewPassword, hasCode);
    SetShown(ChangePasswordButton, hasCode);
    if (NewPassword) NewPassword->interactable = true;
}

void UserManager::ShowMyAccount() {
    if (const auto form = GetComponentInChildren<PopulateAccountInfo>(Inactive::Include)) form->Populate();
    SetShown(accountPanel, true);
    SetShown(privacyPolicyButton, true);
}

void UserManager::RegisterForMyAccountScreenEvent(Ref<MyAccountButton> button) {
    button->EventOnAccountButtonClick.AddListener(this, [this] { SetShown(accountPanel, true); });
}

void UserManager::UnregisterForMyAccountScreenEvent(Ref<MyAccountButton> button) {
    button->EventOnAccountButtonClick.RemoveListeners(this);
}

void UserManager::UpdatePlayerAccountInfo() {
    if (isSavingIdentity) return;
    // Without an id, a save would register a new account.
    if (!ValtorManager::localUser()->authenticated()) return ShowAlert(Localized("account_connectionLost"));
    if (!IsFitToShow(TextOf(AccountScreenname))) return RefuseScreenName();

    const std::string password(Trim(TextOf(AccountPassword)));
    if (password != Trim(TextOf(AccountPasswordConfirm)))
        return ShowNotice("account_notice", Localized("account_passwordsDiffer"));
    if (!password.empty()) {
        if (const std::string fault = PasswordFault(password); !fault.empty())
            return ShowNotice("account_notice", fault);
        ChangeUserPassword(password);
    }
    SaveIdentity({TextOf(AccountUsername), TextOf(AccountScreenname), TextOf(AccountEmail)});
}

// An empty one stands for the user name. The server shows no other name that breaks its rule, in lists and on the
// leaderboard, so such a name is refused here before anything is sent.
bool UserManager::IsFitToShow(const std::string& screenName) { return screenName.empty() || IsShownName(screenName); }

void UserManager::RefuseScreenName() {
    Fill(AccountScreenname, playerInfo->screenName);
    ShowNotice("account_notice", Format(Localized("account_badScreenName"), playerInfo->screenName));
}

void UserManager::ChangeUserPassword(const std::string& newPassword) {
    const auto onReply = [this, newPassword](bool success, const std::string& error) {
        if (!success) return ShowNotice("account_error", Localized("account_passwordFailed") + TranslatedReason(error));
        RememberPassword(newPassword);
    };
    ValtorManager::localUser()->ChangePassword(newPassword, {this, onReply});
}

void UserManager::SaveIdentity(const Identity& wanted) {
    const std::shared_ptr<User> user = ValtorManager::localUser();
    const Identity former{user->userName, playerInfo->screenName, user->email};
    // Every save sends all three, and takes the screen name from the player's data.
    const auto adopt = [this, user](const Identity& identity) {
        user->userName = identity.userName;
        user->email = identity.email;
        user->customData.Set(PlayerInfo::kScreenNameKey, identity.screenName);
        playerInfo->screenName = identity.screenName;
    };
    const auto onReply = [this, user, former, adopt](bool success, const std::string& error) {
        isSavingIdentity = false;
        if (success) {
            RememberName(user->userName);
            ShowNotice("account_success", Format(Localized("account_updated"), user->userName));
        } else {
            adopt(former);
            // The form shows what the account has kept.
            Fill(AccountUsername, former.userName);
            Fill(AccountScreenname, former.screenName);
            Fill(AccountEmail, former.email);
            ShowNotice("account_error", Localized("account_updateFailed") + TranslatedReason(error));
        }
    };

    adopt(wanted);
    isSavingIdentity = true;
    user->Update({this, onReply});
}

void UserManager::DoesUserExist(const std::string& name, const std::string& /*password*/) {
    const auto onReply = [name](bool exists, const std::string&) {
        Log::Info("Account '{}' exists: {}", name, exists);
    };
    User::Exists(name, "", {this, onReply});
}

}  // namespace reef
