#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class AudioSource;
class Button;
class UIManager;

/// Asks the hub for a pause.
class PauseButton : public Component {
public:
    Ref<Button> button;

    void OnButtonClick();

    DESCRIBE(PauseButton, OPERATIONS(OnButtonClick))

private:
    void Created() override;
};

/// Opens the privacy policy from its own template, or asks the hub for it.
class PrivacyPolicyButton : public Component {
public:
    Ref<AudioSource> buttonAudio;
    Ref<GameObject> guiPrefab;
    Ref<GameObject> guiInstance;
    Ref<UIManager> uiManager;

    void OnButtonClicked();
    /// Asks the hub to close the policy, once the button's sound has ended.
    void OnBackButtonClicked() { StartRoutine(CloseAfterSound()); }

    DESCRIBE(PrivacyPolicyButton, FIELDS(buttonAudio, guiPrefab), STATE(guiInstance),
             OPERATIONS(OnButtonClicked, OnBackButtonClicked))

private:
    void Created() override;

    Routine CloseAfterSound();
};

/// Opens an address in the player's browser.
class URLClick : public Component {
public:
    std::string URL;
    /// Stands for every phone.
    std::string androidOverride;
    std::string iosOverride;
    std::string standaloneOverride;
    Ref<Button> button;

    void OpenLink();

    DESCRIBE(URLClick, FIELDS(URL, androidOverride, iosOverride, standaloneOverride), OPERATIONS(OpenLink))

private:
    void Created() override;
};

}  // namespace reef
