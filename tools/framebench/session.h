#pragma once

#include "app/playtest/hunter.h"
#include "app/playtest/runner.h"
#include "engine/base/scratch_folder.h"

namespace reef::framebench {

/// One launch of the shipped game at 1280x720, from a fixed seed and in a fresh data folder. It draws nothing by
/// itself, and throws when the game logs an error.
class Session : public Entity {
public:
    /// Runs the first frame.
    explicit Session(int framesPerSecond = 60);

    /// As the guest, up to the betting dialog.
    void GoThroughMenus();
    /// Registers a new player and signs in, up to the main menu.
    void SignInAsPlayer();
    /// From the main menu: a round that hunts for that long of the game's time, then lets the shark die, and goes
    /// through the summary back to the main menu. `everyFrame` runs before each frame of the hunt.
    void PlayRound(double seconds, const std::function<void()>& everyFrame);
    /// From there to the first frame of the round, with that many times the creatures.
    void DiveIn(int crowding = 1);
    /// Hunts, and keeps the shark alive and the machine spinning. This is no part of the frame.
    void PrepareFrame();
    void RunFrame() { runner.RunFrame(); }

private:
    ScratchFolder dataFolder;
    playtest::Runner runner;
    playtest::Hunter hunter;
};

int LivingActors();

}  // namespace reef::framebench
