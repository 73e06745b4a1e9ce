#include "game/online/accounts/forms/populate_account_info.h"

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/player_data/player_info.h"
#include "game/online/accounts/user_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(PopulateAccountInfo)

void PopulateAccountInfo::Populate() {
    UserManager& form = *FindComponent<UserManager>();
    const std::shared_ptr<User> user = ValtorManager::localUser();
    const Json& screenName = user->customData[PlayerInfo::kScreenNameKey];

    Fill(form.AccountUsername, user->userName);
    Fill(form.AccountScreenname, screenName.isNull() ? user->userName : screenName.ToText());
    Fill(form.AccountEmail, user->email);
    // What was typed here and then abandoned must not become the password at the next update.
    Fill(form.AccountPassword, "");
    Fill(form.AccountPasswordConfirm, "");
    const bool mayEdit = !PlayerIsGuest();
    // The guest's password is everybody's, and no form changes it. The label takes its term again when it is first
    // shown and whenever the language changes, so the term is the hint's too.
    const char* hint = mayEdit ? "hint_passwordNormal" : "hint_passwordGuest";
    if (form.AccountPasswordInfo) form.AccountPasswordInfo->SetTerm(hint);
    form.ShowPasswordHint(Localized(hint));
    for (const auto& input : {form.AccountUsername, form.AccountScreenname, form.AccountPassword,
                              form.AccountPasswordConfirm, form.AccountEmail}) {
        input->interactable = mayEdit;
    }
    updateAccountButton->interactable = mayEdit;
}

}  // namespace reef
