#pragma once

#include <string>
#include <string_view>

#include "game/ui/dialogs/message_dialog.h"

namespace reef {

/// Makes the scene's dialogs, each on top of those before it.
class MessageDialogManager : public Component {
public:
    /// The newest one.
    static inline Ref<MessageDialogManager> instance;

    Ref<GameObject> messageDialogCanvasPrefab;

    Ref<GameObject> MessageDialogCanvasPrefab() const { return messageDialogCanvasPrefab; }

    /// None for an empty title or message. `key` is the hint key.
    Ref<MessageDialog> NewMessageDialog(const std::string& title, const std::string& message,
                                        MessageDialog::DialogTypes type, const std::string& key = {});
    /// Asks the question of that term, under the heading for attention in capitals.
    Ref<MessageDialog> NewConfirmation(std::string_view questionTerm);

    DESCRIBE(MessageDialogManager, FIELDS(messageDialogCanvasPrefab))

private:
    void Created() override { instance = this; }
};

}  // namespace reef
