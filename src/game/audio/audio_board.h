#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioSource;

/// Plays the sources on its children by their names.
class AudioBoard : public Component {
public:
    /// The first board created.
    static inline Ref<AudioBoard> Instance;

    void PlaySound(const std::string& clipName);

    DESCRIBE(AudioBoard, OPERATIONS(PlaySound))

private:
    void Created() override;
};

/// Keeps the menu's sounds in one place, for scene data to bind to.
class Soundboard : public Component {
public:
    Ref<AudioSource> ButtonClick;
    Ref<AudioSource> StartNewGame;
    Ref<AudioSource> ContinueGame;
    Ref<AudioSource> StartAction;
    Ref<AudioSource> NavigateBack;

    DESCRIBE(Soundboard, FIELDS(ButtonClick, StartNewGame, ContinueGame, StartAction, NavigateBack))
};

}  // namespace reef
