#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Button;
class Canvas;
class Text;

/// Opens the account panel, or closes it.
class MyAccountButton : public Component {
public:
    /// Whether it listens to the button on its object.
    bool autoListenForClick = true;
    bool isBackButton = false;
    Event<> EventOnAccountButtonClick;
    Event<> EventOnBackButtonClick;

    void OnButtonClick();
    void OnBackButtonClick() { EventOnBackButtonClick.Invoke(); }

    DESCRIBE(MyAccountButton,
             FIELDS(autoListenForClick, isBackButton, EventOnAccountButtonClick, EventOnBackButtonClick),
             OPERATIONS(OnButtonClick, OnBackButtonClick))

private:
    void Created() override;
};

/// Asks whether to sign out, for a button to call.
class LogoutButton : public Component {
public:
    void OnButtonClick();

    DESCRIBE(LogoutButton, OPERATIONS(OnButtonClick))
};

/// Signs the guest out, to the scene in which one can register.
class CreateNewAccountFromGuest : public LogoutButton {
public:
    /// Its object's own, unless set.
    Ref<Button> button;

    DESCRIBE(CreateNewAccountFromGuest, FIELDS(button))

private:
    void Created() override;
};

/// Shows the button on its object only while one of some canvases is enabled.
class UserPrivacyPolicyButton : public Component {
public:
    /// Real seconds between two looks.
    float canvasPollRate = 0.25f;
    std::vector<Ref<Canvas>> canvases;
    Ref<Text> buttonText;

    DESCRIBE(UserPrivacyPolicyButton, FIELDS(canvasPollRate, canvases, buttonText), AT_LEAST(canvasPollRate, 0))

private:
    void Enabled() override { polling = StartRoutine(Poll()); }
    void Disabled() override { polling.Stop(); }

    Routine Poll();

    Task polling;
};

}  // namespace reef
