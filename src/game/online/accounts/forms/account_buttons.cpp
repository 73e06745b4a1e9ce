/*
 * These buttons pass clicks on to the user manager or to game events, and hold no account state
 * themselves. The account button works through its own two events, to which scene data can add
 * more listeners. The privacy button instead looks at its canvases at intervals and follows them.
 */
#include "game/online/accounts/forms/account_buttons.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"
#include "game/online/accounts/user_manager.h"

namespace reef {

REGISTER(MyAccountButton, LogoutButton, CreateNewAccountFromGuest, UserPrivacyPolicyButton)

void MyAccountButton::Created() {
    // Both listeners are added before the test of autoListenForClick, so a click method called
    // from elsewhere has the same effect.
    EventOnAccountButtonClick.AddListener(this, [] { GameEvents::eventShowAccountScreen.Invoke(); });
    EventOnBackButtonClick.AddListener(this, [] { FindComponent<UserManager>()->accountPanel->SetActive(false); });
    if (!autoListenForClick) return;
    // The choice is made once; changing isBackButton later does not move the listener.
    GetComponent<Button>()->onClick.AddListener(
        this, isBackButton ? &MyAccountButton::OnBackButtonClick : &MyAccountButton::OnButtonClick);
}

void MyAccountButton::OnButtonClick() {
    const auto userManager = FindComponent<UserManager>();
    // The registration lasts just for the Invoke, so the button must be registered before it and
    // removed after it.
    userManager->RegisterForMyAccountScreenEvent(this);
    EventOnAccountButtonClick.Invoke();
    userManager->UnregisterForMyAccountScreenEvent(this);
}

// The manager runs the routine, because the button's own screen may close before the answer.
void LogoutButton::OnButtonClick() {
    const auto userManager = FindComponent<UserManager>();
    userManager->StartRoutine(userManager->LogOutPlayer(false));
}

void CreateNewAccountFromGuest::Created() {
    if (!button) button = GetComponent<Button>();
    // Unlike its base, which waits to be called, this class connects itself to a button.
    button->onClick.AddListener(this, &LogoutButton::OnButtonClick);
}

Routine UserPrivacyPolicyButton::Poll() {
    for (;;) {
        // Unset canvases are skipped, and an empty list hides the button.
        const bool isShown =
            std::ranges::any_of(canvases, [](const Ref<Canvas>& canvas) { return canvas && canvas->enabled(); });
        // Only the parts are switched, not the object, so this component stays enabled and goes on
        // polling.
        GetComponent<Button>()->SetEnabled(isShown);
        GetComponent<Graphic>()->SetEnabled(isShown);
        if (buttonText) buttonText->SetEnabled(isShown);
        co_await RealSeconds(canvasPollRate);
    }
}

}  // namespace reef
