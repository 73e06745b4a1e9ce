/*
 * Builds a dialog from the prefab and fills in its type, texts and hint key before returning it;
 * the caller then sets the font size or waits for the answer.
 */
#include "game/ui/dialogs/message_dialog_manager.h"

#include "game/core/localization/localization_manager.h"

namespace reef {

REGISTER(MessageDialogManager)

Ref<MessageDialog> MessageDialogManager::NewMessageDialog(const std::string& title, const std::string& message,
                                                          MessageDialog::DialogTypes type, const std::string& key) {
    // Tested before anything is instantiated, so a refused call leaves no canvas behind; callers
    // must expect null.
    if (title.empty() || message.empty()) return nullptr;
    const Ref<GameObject> canvas = Instantiate(messageDialogCanvasPrefab);
    canvas->name = "_DialogMessageCanvas";

    const auto dialog = canvas->GetComponent<MessageDialog>();
    dialog->DialogSetType(type);
    dialog->DialogSetTitle(title);
    dialog->DialogSetMessage(message);
    dialog->DialogSetHintKey(key);
    return dialog;
}

Ref<MessageDialog> MessageDialogManager::NewConfirmation(std::string_view questionTerm) {
    return NewMessageDialog(LocalizationManager::ToUpperCase(Localized("attention")), Localized(questionTerm),
                            MessageDialog::DialogTypes::Question);
}

}  // namespace reef
