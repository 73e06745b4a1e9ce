/*
 * Plays the game by script for the measurements, on a data folder of its own. Scripts lead through
 * the menus and into the ocean, and within a round PrepareFrame is to run before each frame to
 * steer the hunter and keep the round going. The menus or the sign-in come first, then a dive or
 * rounds, since PrepareFrame relies on the player's actor and the slot being there.
 */
#include "framebench/session.h"

#include <algorithm>
#include <iostream>

#include "engine/scene/scenes.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/schools/open_world_spawner.h"
#include "game/actors/spawners/random_spawner.h"
#include "game/actors/spawners/spawner.h"
#include "game/core/player_data/player_manager.h"
#include "game/slots/bridge/slot_play_processor.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef::framebench {
namespace {

PlaytestOptions OptionsIn(const ScratchFolder& dataFolder, int framesPerSecond) {
    PlaytestOptions options{.framesPerSecond = framesPerSecond};
    options.game.world.dataFolder = dataFolder.path();
    return options;
}

template <class Kind>
void CopyEach(int factor) {
    for (const Ref<Kind> spawner : FindComponents<Kind>()) {
        // Counts from 1, as the spawner itself is the first: factor 4 adds three copies beside it,
        // and factor 1 adds none.
        for (int copy = 1; copy < factor; ++copy) Instantiate(spawner, {.parent = spawner->transform().parent()});
    }
}

void MultiplyCreatures(int factor) {
    // Larger pools would never fill, as a pass places one school and lasts a frame for each that there is.
    CopyEach<OpenWorldSpawner>(factor);
    CopyEach<RandomSpawner>(factor);
    for (const Ref<Spawner> pasture : FindComponents<Spawner>()) {
        // At factor 4 a cap of 10 becomes 40 and a delay of 8 to 12 becomes 2 to 3, so the higher
        // cap is also filled faster.
        pasture->_spawnCap *= factor;
        pasture->_spawnDelay.min /= static_cast<float>(factor);
        pasture->_spawnDelay.max /= static_cast<float>(factor);
    }
}

/// Left to chance, so short a round could well see no win.
void KeepSpinning(SlotPlayProcessor& spins) {
    constexpr int kSpinsPerSureWin = 4;
    CustomSlot& slot = *spins.slotsGame->slot;
    if (!slot.isIdle()) return;
    // Holds after 1, 5 and 9 completed rounds, so it prepares the second spin and every fourth
    // after it, before the spin is triggered.
    if (slot.gameInfo.roundsCompleted % kSpinsPerSureWin == 1) slot.SetManipulation(1, "Octopus");
    // Called each frame, so it adds a spin only when none is queued.
    if (spins.slotReelSpinQueue == 0) spins.TriggerCasinoGame();
}

}  // namespace

Session::Session(int framesPerSecond) : runner(OptionsIn(dataFolder, framesPerSecond), std::cerr) { runner.Launch(); }

// Stops short of the dive, so that DiveIn can be timed by itself.
void Session::GoThroughMenus() {
    runner.Play(R"(
        until scene SignIn
        click "Guest Button"
        until scene MainMenu
        click "Play Button"
        until clickable "Dive Button")");
}

void Session::SignInAsPlayer() {
    // The data folder starts without accounts, so the player registers before signing in.
    runner.Play(R"(
        until scene SignIn
        click "Register Button"
        type "Register Username Input" "grouper"
        type "Register Password Input" "kelp-forest"
        type "Register Confirm Input" "kelp-forest"
        type "Register Email Input" "grouper@reef.example"
        click "Create Account Button"
        until clickable "Sign In Button" within 3
        type "Username Input" "grouper"
        type "Password Input" "kelp-forest"
        click "Sign In Button"
        until scene MainMenu within 10)");
}

void Session::PlayRound(double seconds, const std::function<void()>& everyFrame) {
    runner.Play(R"(
        set PlayerInfo.credits 10000
        click "Play Button"
        click "Dive Button"
        until scene Ocean within 10
        until GameManager.currentGameState == RUNNING within 10)");
    runner.RunFor(seconds, [&] {
        PrepareFrame();
        everyFrame();
    });
    hunter.LetGo();
    // PrepareFrame no longer runs here to lift the health again, so the round can end. The script
    // then goes on until the play button can be clicked, which is where the next PlayRound begins.
    runner.Play(R"(
        set PlayerManager.actor.character.health 0.01
        explore clickable "Play Button" within 90)");
}

void Session::DiveIn(int crowding) {
    // Added before the click, as the scene loads while the script runs.
    Service<Scenes>().sceneLoaded.AddListener(this, [crowding] { MultiplyCreatures(crowding); });
    runner.Play(R"(
        click "Dive Button"
        until scene Ocean)");
}

void Session::PrepareFrame() {
    hunter.Play();
    ActorCharacterData& shark = *FindComponent<PlayerManager>()->actor->character;
    // Lifts the health to half at least: of a maximum of 200, 60 becomes 100 and 150 stays.
    shark.health = std::max(shark.health, shark.maxHealth / 2);
    KeepSpinning(*FindComponent<SlotPlayProcessor>());
}

int LivingActors() {
    const auto isAlive = [](Ref<TarvoActor> actor) { return !actor->isDead(); };
    return static_cast<int>(std::ranges::count_if(FindComponents<TarvoActor>(), isAlive));
}

}  // namespace reef::framebench
