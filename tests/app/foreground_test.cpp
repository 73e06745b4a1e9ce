/*
 * Plays a round, pauses and resumes the whole world, and checks that the round stays paused until
 * its button is clicked.
 */
#include <iostream>

#include <gtest/gtest.h>

#include "app/playtest/runner.h"
#include "engine/base/scratch_folder.h"

namespace reef {
namespace {

TEST(ForegroundTest, LeavingItPausesTheRoundUntilThePlayerResumes) {
    const ScratchFolder dataFolder;
    playtest::Runner runner({.game = {.world = {.dataFolder = dataFolder.path()}, .scene = "Ocean"}}, std::cerr);
    runner.Play("until GameManager.currentGameState == RUNNING");

    // No step runs between the two calls, so even the briefest absence has to pause the round.
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
    runner.Play(R"(
        wait 1
        expect GameManager.currentGameState == PAUSED
        click "Resume Button"
        expect GameManager.currentGameState == RUNNING)");
}

}  // namespace
}  // namespace reef
