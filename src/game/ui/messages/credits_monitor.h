#pragma once

#include "engine/scene/component.h"

namespace reef {

class AccountScreens;
class AudioSource;
class GameManager;
class OSMMachine;
class PlayerManager;
class Text;

/// Shows the player's credits on the label of its object, and pops up what is gained.
class CreditsMonitor : public Component {
public:
    /// A text with an `OnScreenMessage`.
    Ref<GameObject> gainsFlyTextPrefab;
    Ref<AudioSource> audioSource;
    /// Its own label, unless set; `richText` may name a second one.
    Ref<Text> text;
    Ref<Text> richText;
    /// The credits at the last gain, from which the next one counts. Spending does not lower it.
    int lastValue = 0;
    Ref<PlayerManager> playerManager;
    Ref<AccountScreens> userManager;
    Ref<GameManager> gameManager;
    Ref<OSMMachine> osmMachine;

    void UpdateDisplay(int value);

    DESCRIBE(CreditsMonitor, FIELDS(gainsFlyTextPrefab, audioSource, text, richText, lastValue),
             STATE(playerManager, gameManager, osmMachine), OPERATIONS(UpdateDisplay))

private:
    void Created() override;
    void Update() override;

    bool IsGain(int value) const;
    void ShowGain(std::int64_t gain) const;
};

}  // namespace reef
