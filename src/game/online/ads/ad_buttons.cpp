#include "game/online/ads/ad_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"

namespace reef {

REGISTER(AdCanvasButton, WatchRewardAdButton, WatchButtonState, ShowOtherGamesScreen)

void AdCanvasButton::OnButtonDown() { GameEvents::eventSpawnAdCanvas.Invoke(); }

Routine AdCanvasButton::OnBackButtonDown() {
    while (buttonAudio && buttonAudio->isPlaying()) co_await NextFrame();
    GameEvents::eventDespawnAdCanvas.Invoke();
}

void WatchRewardAdButton::Started() { thisButton = GetComponent<Button>(); }

void WatchRewardAdButton::Update() {
    if (!labelText) return;
    labelText->color = thisButton->interactable ? thisButton->colors.normalColor : thisButton->colors.disabledColor;
}

void WatchButtonState::Created() {
    if (!m_myButton) m_myButton = GetComponent<Button>();
}

void ShowOtherGamesScreen::Created() {
    if (const auto button = GetComponent<Button>()) {
        button->onClick.AddListener(this, &ShowOtherGamesScreen::TriggerDisplay);
    }
}

void ShowOtherGamesScreen::TriggerDisplay() {
    if (Random::Value() < displayChance) GameEvents::eventSpawnOtherGamesCanvas.Invoke();
}

}  // namespace reef
