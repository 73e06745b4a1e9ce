/*
 * Opens dialogs for buttons through the `MessageDialogManager` instance, which must exist by then.
 * The notice is shown and left to itself, while quitting runs as a routine that waits for the
 * answer, saves and signs out if the player is signed in, and then asks the world to quit.
 */
#include "game/ui/dialogs/dialog_buttons.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "game/core/localization/localization_manager.h"
#include "game/online/accounts/user_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/dialogs/message_dialog_manager.h"

namespace reef {

REGISTER(BasicMessageDialog, QuitGameButton)

void BasicMessageDialog::ShowMessage() {
    const auto dialog = MessageDialogManager::instance->NewMessageDialog(Localized("attention"), messageText,
                                                                         MessageDialog::DialogTypes::Info);
    if (dialog) dialog->MessageFontSize = fontSize;
}

void QuitGameButton::Created() {
    if (const auto button = GetComponent<Button>()) button->onClick.AddListener(this, &QuitGameButton::OnButtonClick);
}

void QuitGameButton::OnButtonClick() {
    // A second click while the question is open starts nothing, so there is one dialog and one
    // sign-out.
    if (!asking.isRunning()) asking = StartRoutine(ConfirmAndQuit());
}

Routine QuitGameButton::ConfirmAndQuit() {
    const auto dialog = MessageDialogManager::instance->NewConfirmation("msg_gameExitConfirm");
    if (dialog) dialog->MessageFontSize = messageFontSize;
    auto answer = MessageDialog::AwaitAnswer(dialog);
    co_await answer;
    // A dialog that was not made, or went without an answer, counts as no, and the game runs on.
    if (!MessageDialog::IsConfirmed(dialog)) co_return;

    const auto userManager = FindComponent<UserManager>();
    if (userManager && ValtorManager::localUser()->authenticated()) {
        Log::Info("{} signs out, as the player quits the game", ValtorManager::localUser()->userName);
        // Nothing can be saved after the sign-out, and credits may have been added in the menu.
        userManager->eventSavePlayerInfo.Invoke();
        userManager->UserLogout();
    }
    World::Current().RequestQuit();
}

}  // namespace reef
