/*
 * Keeps a dialog's visible parts in line with its fields by applying them again at each refresh,
 * so a caller may change the type or font size after creation. The answer buttons just set a
 * number, which `AwaitAnswer` polls once a frame until it is no longer negative.
 */
#include "game/ui/dialogs/message_dialog.h"

#include "engine/services/preferences.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(MessageDialog, HintToggle)

Routine MessageDialog::AwaitAnswer(Ref<MessageDialog> dialog) {
    while (dialog && dialog->questionResponse() < 0) co_await NextFrame();
}

void MessageDialog::DialogSetTitle(const std::string& title) { messageTitle->text = title; }

void MessageDialog::DialogSetMessage(const std::string& message) { messageBody->text = message + '\n'; }

void MessageDialog::DisplayTypeIcon() {
    if (DialogType == DialogTypes::None) return;
    InfoIcon->SetActive(DialogType == DialogTypes::Info);
    AlertIcon->SetActive(DialogType == DialogTypes::Alert);
    WarningIcon->SetActive(DialogType == DialogTypes::Warning);
    QuestionIcon->SetActive(DialogType == DialogTypes::Question);
}

void MessageDialog::DisplayControls() {
    if (DialogType == DialogTypes::None) return;
    const bool isQuestion = DialogType == DialogTypes::Question;
    MessageControls->SetActive(!isQuestion);
    QuestionControls->SetActive(isQuestion);
    // Without a key there is nowhere to keep the choice, so the toggle stays hidden.
    SetShown(DialogHintToggle, !isQuestion && !hintKeyName.empty());
}

void MessageDialog::Destroy(float delay) {
    SetPartEnabled<Canvas>(*this, false);
    // Stops `Update`, which would otherwise go on refreshing the dialog during the delay.
    doDestruction = true;
    reef::Destroy(gameObject(), delay);
}

void MessageDialog::Update() {
    if (doDestruction || MessageType == MessageTypes::Fullscreen) return;
    DisplayTypeIcon();
    DisplayControls();
    messageBody->fontSize = static_cast<float>(MessageFontSize);
    DialogShow();
}

void HintToggle::OnToggleChange() {
    const auto dialog = GetComponentInParent<MessageDialog>();
    // The state is stored as text, and also when the toggle is enabled, not just on a change.
    if (dialog) Service<Preferences>().SetString(dialog->hintKeyName, GetComponent<Toggle>()->isOn ? "True" : "False");
}

}  // namespace reef
