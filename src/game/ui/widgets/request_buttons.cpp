/*
 * Turns button clicks into game events or a call to the browser. The pause and link buttons
 * subscribe to the Button on their object on creation, while the privacy button offers its
 * handlers as operations. Closing the policy is a routine, as it waits for a sound.
 */
#include "game/ui/widgets/request_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/services/browser.h"
#include "engine/widgets/button.h"
#include "game/core/events/game_events.h"
#include "game/core/screens/ui_manager.h"

namespace reef {

REGISTER(PauseButton, PrivacyPolicyButton, URLClick)

void PauseButton::Created() {
    button = GetComponent<Button>();
    if (button) button->onClick.AddListener(this, &PauseButton::OnButtonClick);
}

void PauseButton::OnButtonClick() { GameEvents::eventPauseGame.Invoke(true); }

void PrivacyPolicyButton::Created() { uiManager = FindComponent<UIManager>(); }

void PrivacyPolicyButton::OnButtonClicked() {
    // An own template wins over the event, which goes out only if a UIManager was found on
    // creation.
    if (guiPrefab) {
        guiInstance = Instantiate(guiPrefab);
    } else if (uiManager) {
        GameEvents::eventSpawnPrivacyPolicy.Invoke();
    }
}

Routine PrivacyPolicyButton::CloseAfterSound() {
    // A sound already playing is not restarted; without an audio source the event goes out without
    // a wait.
    if (buttonAudio && !buttonAudio->isPlaying()) buttonAudio->Play();
    while (buttonAudio && buttonAudio->isPlaying()) co_await NextFrame();
    GameEvents::eventDespawnPrivacyPolicy.Invoke();
}

void URLClick::Created() {
    button = GetComponent<Button>();
    if (button) button->onClick.AddListener(this, &URLClick::OpenLink);
}

void URLClick::OpenLink() {
    const std::string& special = IsMobile() ? androidOverride : standaloneOverride;
    // Overwrites the field itself, so URL holds the override from then on; an empty override
    // leaves it alone.
    if (!special.empty()) URL = special;
    Service<Browser>().Open(URL);
}

}  // namespace reef
