#pragma once

#include "engine/scene/component.h"

namespace reef {

class DeviceSettings;
class PlayerManager;
class Slider;
class UserManager;

// These pass the value of the control on their object to the player's settings. Scene data binds them to its event.

/// What the handlers have in common.
class SettingHandler : public Component {
public:
    Ref<PlayerManager> playerManager;

    DESCRIBE(SettingHandler)

protected:
    SettingHandler() = default;

    void Created() override;
    /// Null in a scene without a player.
    DeviceSettings* settings() const;
};

/// Sets the level of one channel of the mixer.
class AudioSlider : public SettingHandler {
public:
    /// That of its own object, when empty.
    Ref<Slider> slider;

    void SetMasterVolume();
    void SetActionVolume();
    void SetSlotsVolume();
    void SetMusicVolume();

    DESCRIBE(AudioSlider, FIELDS(slider), OPERATIONS(SetMasterVolume, SetActionVolume, SetSlotsVolume, SetMusicVolume))

private:
    void Created() override;

    void SetVolume(float DeviceSettings::*setting, void (DeviceSettings::*apply)(float)) const;
};

/// Another name for `AudioSlider`.
class Slider_Audio_Volume : public AudioSlider {
public:
    DESCRIBE(Slider_Audio_Volume)
};

/// Sets how far the player sees, in a scene that has the account screens.
class View_Distance : public SettingHandler {
public:
    Ref<UserManager> userManager;

    void OnSliderChange();

    DESCRIBE(View_Distance, OPERATIONS(OnSliderChange))

private:
    void Created() override;
};

/// Switches the music.
class Music_Play : public SettingHandler {
public:
    void OnToggleChange();

    DESCRIBE(Music_Play, OPERATIONS(OnToggleChange))
};

/// Another name for `Music_Play`.
class Toggle_Music_Play : public Music_Play {
public:
    DESCRIBE(Toggle_Music_Play)
};

/// Switches the sounds of the action.
class Sound_Play : public SettingHandler {
public:
    void OnToggleChange();

    DESCRIBE(Sound_Play, OPERATIONS(OnToggleChange))
};

/// Another name for `Sound_Play`.
class Toggle_Sound_Play : public Sound_Play {
public:
    DESCRIBE(Toggle_Sound_Play)
};

}  // namespace reef
