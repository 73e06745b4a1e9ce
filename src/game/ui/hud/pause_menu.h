#pragma once

#include "engine/scene/component.h"
#include "game/core/state/game_state.h"

namespace reef {

class AudioMixerSnapshot;

/// Halts a running round behind a menu, and lets it go on. The "Cancel" button does both, and backs out of a page.
class PauseMenu : public Component {
public:
    Ref<GameObject> screenPrefab;
    AssetRef<AudioMixerSnapshot> pausedSnapshot;
    AssetRef<AudioMixerSnapshot> normalSnapshot;
    /// The copy of the template, while the menu is open.
    Ref<GameObject> screen;

    bool isOpen() const { return static_cast<bool>(screen); }

    /// Does nothing unless the round is running.
    void Pause();
    void Resume();
    /// Shows a copy of the template, which closes with the menu at the latest.
    void OpenPage(Ref<GameObject> pagePrefab);

    DESCRIBE(PauseMenu, FIELDS(screenPrefab, pausedSnapshot, normalSnapshot), PROPERTIES(isOpen),
             OPERATIONS(Pause, Resume, OpenPage))

private:
    void Created() override;
    void Update() override;
    void LateUpdate() override;
    void ApplicationPaused(bool paused) override;
    void Disabled() override { Close(); }

    void Close();

    GameState stateToResume = GameState::RUNNING;
    Ref<GameObject> page;
    bool pageWasShown = false;
};

}  // namespace reef
