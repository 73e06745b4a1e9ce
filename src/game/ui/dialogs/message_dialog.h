#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Text;
class Toggle;

/// A modal notice or question. Its buttons record the answer and then destroy it.
class MessageDialog : public Component {
public:
    enum class DialogTypes { None, Info, Alert, Warning, Question };
    enum class MessageTypes { Dialog, Fullscreen };

    /// Only a dialog refreshes itself in every frame.
    MessageTypes MessageType = MessageTypes::Dialog;
    Ref<GameObject> DialogWrapperPanel;
    DialogTypes DialogType = DialogTypes::Info;
    Ref<GameObject> InfoIcon;
    Ref<GameObject> AlertIcon;
    Ref<GameObject> WarningIcon;
    Ref<GameObject> QuestionIcon;
    Ref<Text> messageTitle;
    Ref<Text> messageBody;
    int MessageFontSize = 42;
    Ref<GameObject> MessageControls;
    Ref<GameObject> QuestionControls;
    Ref<Text> ConfirmationText;
    Ref<Toggle> DialogHintToggle;
    Ref<Toggle> FullscreenHintToggle;
    /// The preference in which the hint toggle is kept.
    std::string hintKeyName;

    Ref<Text> MessageTitle() const { return messageTitle; }
    Ref<Text> MessageBody() const { return messageBody; }
    const std::string& HintKeyName() const { return hintKeyName; }
    /// -1 while the question is open, 1 for yes and 0 for no.
    int questionResponse() const { return _questionResponse; }

    /// Ends in the frame of the answer, or once the dialog has gone without one. Then ask `IsConfirmed`.
    static Routine AwaitAnswer(Ref<MessageDialog> dialog);
    static bool IsConfirmed(Ref<MessageDialog> dialog) { return dialog && dialog->questionResponse() == 1; }

    void DialogSetType(DialogTypes type) { DialogType = type; }
    void DialogSetTitle(const std::string& title);
    void DialogSetTitle(Ref<Text> label) { messageTitle = label; }
    /// It is read as markup: pass what comes from outside through `EscapeMarkup`.
    void DialogSetMessage(const std::string& message);
    void DialogSetHintKey(const std::string& key) { hintKeyName = key; }
    void DialogShow() { DialogWrapperPanel->SetActive(true); }
    void DisplayTypeIcon();
    void DisplayControls();
    /// For a listener that is to do nothing.
    void DefaultDelagate() {}

    void YesButtonClick() { _questionResponse = 1; }
    void NoButtonClick() { _questionResponse = 0; }
    /// Hides it at once, and destroys its object after `delay` seconds of scaled time.
    void Destroy(float delay);

    DESCRIBE(MessageDialog,
             FIELDS(MessageType, DialogWrapperPanel, DialogType, InfoIcon, AlertIcon, WarningIcon, QuestionIcon,
                    messageTitle, messageBody, MessageFontSize, MessageControls, QuestionControls, ConfirmationText,
                    DialogHintToggle, FullscreenHintToggle, hintKeyName),
             AT_LEAST(MessageFontSize, 1), PROPERTIES(questionResponse),
             OPERATIONS(DialogSetType, DialogSetMessage, DialogSetHintKey, DialogShow, DisplayTypeIcon, DisplayControls,
                        DefaultDelagate, YesButtonClick, NoButtonClick, Destroy),
             OVERLOAD(DialogSetTitle, const std::string&))

private:
    void Update() override;

    int _questionResponse = -1;
    bool doDestruction = false;
};

/// Keeps the player's wish not to see a notice again, under the hint key of the dialog above it.
class HintToggle : public Component {
public:
    void OnToggleChange();

    DESCRIBE(HintToggle, OPERATIONS(OnToggleChange))

private:
    void Enabled() override { OnToggleChange(); }
};

}  // namespace reef
