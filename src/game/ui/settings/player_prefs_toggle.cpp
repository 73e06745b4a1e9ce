/*
 * Loads a stored flag into a toggle on creation, then writes each change back.
 */
#include "game/ui/settings/player_prefs_toggle.h"

#include "engine/widgets/toggle.h"
#include "game/core/player_data/device_settings.h"

namespace reef {

REGISTER(PlayerPrefsToggle)

void PlayerPrefsToggle::Created() {
    toggleField->SetIsOn(ReadFlagPreference(prefsKeyName, true));
    // Added after loading, so that loading stores nothing.
    toggleField->onValueChanged.AddListener(this, [this](bool isOn) { WriteFlagPreference(prefsKeyName, isOn); });
}

}  // namespace reef
