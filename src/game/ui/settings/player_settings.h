/*
 * Names the settings and the forms in which a value can be stored.
 */
#pragma once

namespace reef {

/// The kinds of setting that a `PrefsField` can stand for.
struct PlayerSettings {
    enum class SettingType {
        AUDIO_TOGGLE_MUSIC,
        AUDIO_TOGGLE_ACTION,
        AUDIO_VOLUME_AMBIENT,
        AUDIO_TOGGLE_SLOTS,
        AUDIO_VOLUME_MASTER,
        AUDIO_VOLUME_MUSIC,
        AUDIO_VOLUME_ACTION,
        AUDIO_VOLUME_SLOTS,
        CAMERA_STYLE,
        CAMERA_VIEW_DISTANCE,
        CONTROLER_LEFTHORIZONTAL_SENSITIVITY,
        CONTROLER_LEFTVERTICAL_SENSITIVITY,
        CONTROLER_LEFTVERTICAL_INVERT,
        CONTROLER_RIGHTHORIZONTAL_SENSITIVITY,
        CONTROLER_RIGHTVERTICAL_SENSITIVITY,
        CONTROLER_RIGHTVERTICAL_INVERT,
    };

    // Chooses the store that `SaveUserPref` writes to. String takes the text as it is; the other
    // two need it to parse as a number first.
    enum class FieldType { Float, Int, String };
};

}  // namespace reef
