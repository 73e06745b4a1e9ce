/*
 * Drives the game manager through the game's static events and its own methods, and checks the
 * state, the flow of time, the player's credits and the objects that react. The fixture makes the
 * player's record and one manager for each test, so a test only adds the listeners, victims or
 * objectives it needs. Events act at once, while objectives, setters that change the state on
 * their own and rival difficulty holders need a step.
 */
#include "game/core/state/game_manager.h"

#include "engine/input/display.h"
#include "engine/widgets/button.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/spawners/generic_spawner.h"
#include "game/core/events/event_relays.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_info.h"
#include "game/core/state/game_difficulty.h"
#include "game/core/state/game_objective.h"
#include "game/core/state/game_state_setter.h"
#include "support/player_record.h"
#include "support/world_test.h"

namespace reef {
namespace {

class GameManagerTest : public WorldTest {
protected:
    // Members are initialized in the order of declaration, so the player's record exists before
    // the manager is made.
    GameObject& player = AddPlayerRecord().gameObject();
    GameManager& manager = Make<GameManager>("lockFrameRate: true, targetFrameRate: 50");
};

TEST_F(GameManagerTest, EveryChangeOfStateSavesFirstAndThenSetsTheFlowOfTime) {
    std::vector<GameState> savedIn;
    // The listener notes the state that the manager has at the moment of saving, which shows
    // whether the save comes before or after the change.
    GameEvents::eventSavePlayerData.AddListener(&owner, [&] { savedIn.push_back(manager.currentGameState()); });
    using enum GameState;
    // PAUSED is sent twice on purpose: a change to the same state still saves and leaves time
    // stopped.
    for (const auto& [state, scale] : {std::pair(RUNNING, 1), {PAUSED, 0}, {PAUSED, 0}, {GAMEOVER, 1}, {UIACTIVE, 0}}) {
        GameEvents::eventChangeGameState.Invoke(state);
        EXPECT_EQ(Clock::timeScale(), scale);
    }
    // Five changes give five saves, each seeing the state that is about to be left. That is why
    // PREGAME comes first and UIACTIVE is missing.
    EXPECT_THAT(savedIn, testing::ElementsAre(PREGAME, RUNNING, PAUSED, PAUSED, GAMEOVER));
    EXPECT_EQ(Service<Display>().targetFrameRate, 50);
}

TEST_F(GameManagerTest, ARoundRunsFromInitializeToThePlayersDeath) {
    const EventCounter starts(Make<NewGameListener>().onNewGame);
    const Ref<GameObject> hud = Make<DisableOnGameOver>().gameObject();
    manager.Initialize();
    EXPECT_EQ(starts.count, 1);
    EXPECT_EQ(manager.currentGameState(), GameState::RUNNING);

    Make<OnPlayerDeath>().TriggerPlayerDeathEvent();
    EXPECT_EQ(manager.currentGameState(), GameState::GAMEOVER);
    EXPECT_FALSE(hud->activeSelf());
}

TEST_F(GameManagerTest, AnyDeathButThePlayersPaysItsBounty) {
    for (const bool isPlayer : {false, true}) {
        // The flag is set in the callback given to AddComponent, so it is in place while the actor
        // is being added and not only afterwards.
        TarvoActor& victim = GameObject::Create("Victim").AddComponent<TarvoActor>(
            [&](TarvoActor& actor) { actor.isPlayerCharacter = isPlayer; });
        victim.character = MakeAsset<ActorCharacterData>();
        victim.character->premiumCurrency = 25;
        victim.readinessState = TarvoActor::ReadinessStates::Dead;
        ActorEvents::eventActorKilled.Invoke(victim, nullptr);
    }
    // Both victims carry 25, so a total of 25 means that only one death was paid for.
    EXPECT_EQ(On<PlayerInfo>("Player").credits, 25);
    EXPECT_EQ(On<PlayerInfo>("Player").actionEarnings, 25);
}

TEST_F(GameManagerTest, CompletedObjectivesAreToldOnceAndDropped) {
    struct Goal : GameObjective {
        int told = 0;
        void ObjectiveComplete(bool) override { ++told; }
    };
    const AssetRef<Goal> goals[] = {MakeAsset<Goal>(), MakeAsset<Goal>(), MakeAsset<Goal>()};
    // Two completed goals stand side by side, which would show a loop that skips the neighbour of
    // an entry it removes. The null entry has to be tolerated.
    manager.objectives = {goals[0], goals[1], nullptr, goals[2]};
    goals[0]->objectiveIsComplete = goals[1]->objectiveIsComplete = true;
    // The second step would tell the completed goals again if they had stayed in the list.
    Step(2);
    EXPECT_EQ(std::tuple(goals[0]->told, goals[1]->told, goals[2]->told), std::tuple(1, 1, 0));
}

TEST_F(GameManagerTest, ASetterChangesTheStateAtAClickOrComplainsOfItsMissingButton) {
    Build("[{name: Pause, components: {Button: , GameStateSetter: {gameState: PAUSED}}}]");
    On<Button>("Pause").onClick.Invoke();
    EXPECT_EQ(manager.currentGameState(), GameState::PAUSED);

    AllowErrors("Cannot locate Button");
    // This setter has no Button, hence the error allowed above. Its change has not happened when
    // Make returns, but comes with the next step.
    Make<GameStateSetter>("gameState: RUNNING, changeOnAwake: true, changeOnStart: true");
    EXPECT_EQ(manager.currentGameState(), GameState::PAUSED);
    Step();
    EXPECT_EQ(manager.currentGameState(), GameState::RUNNING);
}

TEST_F(GameManagerTest, TheDifficultyPassesFromHolderToHolder) {
    EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 1);
    const Ref<GameDifficulty> first = Make<GameDifficulty>("currentDifficulty: WTF");
    GameDifficulty& second = Make<GameDifficulty>();
    // The later holder takes over the difficulty of the earlier one, which is then destroyed; the
    // factor of 4 comes from the first although only the second is left.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 4);
    // 6 leads to a factor of 1, the same as when there is no holder at all.
    second.SetGameDifficulty(6);
    EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 1);
}

TEST_F(GameManagerTest, SpawnPointsAreSwitchedOffAndOnTogether) {
    const Ref<GenericSpawner> spawners[] = {Make<GenericSpawner>(), Make<GenericSpawner>()};
    // Switching on comes second because the manager must also find spawners that are already
    // disabled.
    for (const bool enable : {false, true}) {
        manager.EnableSpawnpoints(enable);
        for (const auto& spawner : spawners) EXPECT_EQ(spawner->enabled(), enable);
    }
}

}  // namespace
}  // namespace reef
