#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

/// A notice with a fixed text, for a button to show.
class BasicMessageDialog : public Component {
public:
    std::string messageText;
    int fontSize = 42;

    void ShowMessage();

    DESCRIBE(BasicMessageDialog, FIELDS(messageText, fontSize), AT_LEAST(fontSize, 1), OPERATIONS(ShowMessage))
};

/// Has the button on its object ask, save, sign out and quit.
class QuitGameButton : public Component {
public:
    int messageFontSize = 64;

    void OnButtonClick();

    DESCRIBE(QuitGameButton, FIELDS(messageFontSize), AT_LEAST(messageFontSize, 1), OPERATIONS(OnButtonClick))

private:
    void Created() override;

    Routine ConfirmAndQuit();

    Task asking;
};

}  // namespace reef
