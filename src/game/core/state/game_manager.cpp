/*
 * Runs a game scene through the event hub. `Created` subscribes and looks up the parts, and
 * `Initialize` sets up a round and then asks for the running state. State changes come in as
 * events, so `OnGameStateChanged` is the one place where `state` is assigned. The death of the
 * player passes along a chain, from `eventPlayerKilled` to `eventGameOver` to the `GAMEOVER`
 * state. `Update` takes finished objectives off the list.
 */
#include "game/core/state/game_manager.h"

#include "engine/base/format.h"
#include "engine/input/display.h"
#include "engine/render/camera.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/spawners/generic_spawner.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/screens/ui_manager.h"
#include "game/core/state/game_objective.h"
#include "game/player/shark/player_controller.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {

REGISTER(GameManager, GameObjective)

void GameManager::Created() {
    if (lockFrameRate) LockFrameRate();
    playerLayer = LayerNamed("Player");

    GameEvents::eventChangeGameState.AddListener(this, &GameManager::OnGameStateChanged);
    GameEvents::eventGameOver.AddListener(this, &GameManager::OnGameOver);
    GameEvents::eventPlayerKilled.AddListener(this, &GameManager::OnPlayerKilled);
    ActorEvents::eventActorKilled.AddListener(this, &GameManager::OnActorKilled);

    playerManager = FindComponent<PlayerManager>();
    playerControler = FindComponent<PlayerController>();
    slotsGame = FindComponent<BaseSlotGameUI>();
}

void GameManager::Update() {
    // Runs backwards, so that erasing an entry shifts only those already visited. The reference is
    // copied out first because the erase destroys the entry, and erasing before the call means an
    // objective is reported once.
    for (auto index = std::ssize(objectives) - 1; index >= 0; --index) {
        const AssetRef<GameObjective> objective = objectives.at(index);
        if (!objective || !objective->objectiveIsComplete) continue;
        objectives.erase(objectives.begin() + index);
        objective->ObjectiveComplete(objective->objectiveSuccess);
    }
}

// Counts from 1: without a slot machine or with no completed round it gives 1, and after 4
// completed rounds it gives 5.
int GameManager::currentRound() const { return (slot() ? slot()->gameInfo.roundsCompleted : 0) + 1; }

void GameManager::Initialize() {
    // Comes first, so that it cannot stop a routine started by the steps below.
    StopAllRoutines();
    RegisterSlotsGame(slotsGame ? slotsGame : FindComponent<BaseSlotGameUI>());
    instancedSystemPrefabs.clear();
    loadOperations.clear();
    mainCamera = Camera::Main();

    StartNewRound();
    ProcessSlotsQueue();
    GameEvents::eventStartNewGame.Invoke();
    // `RUNNING_WITH_CURSOR` is left alone, because a change to `RUNNING` would let `UIManager`
    // capture the pointer.
    if (state != GameState::RUNNING_WITH_CURSOR) GameEvents::eventChangeGameState.Invoke(GameState::RUNNING);
}

void GameManager::StartNewRound() {
    SpawnPlayerCharacter();
    Clock::SetTimeScale(1);
    InitializeGameObjectives();
}

// Resets the score and spawns the player, no more: `eventStartNewGame` and the setup of the round
// belong to `Initialize`.
void GameManager::StartNewGame() {
    playerManager->actor->character->score = 0;
    SpawnPlayerCharacter();
}

void GameManager::RegisterSlotsGame(Ref<BaseSlotGameUI> screen) {
    slotsGame = screen;
    FollowBalance();
}

void GameManager::CancelCasinoGame() {
    // Destroys from the root down, so everything that shares a root with the slot screen goes too.
    if (slotsGame) Destroy(slotsGame->transform().root().gameObject());
}

void GameManager::OnEventPlayerCharacterIsDead() {
    CancelCasinoGame();
    GameEvents::eventSpawnGameOverScreen.Invoke();
}

void GameManager::LoadMainMenuScene() { GameEvents::eventLoadMainMenuScene.Invoke(); }

void GameManager::EnableSpawnpoints(bool enable) {
    for (const Ref<GenericSpawner> spawner : FindComponents<GenericSpawner>()) spawner->SetEnabled(enable);
}

void GameManager::OnLoadOperationComplete(const std::shared_ptr<AsyncOperation>& operation) {
    // Operations that are not listed are ignored. With two listed, the first to finish changes
    // nothing, and the second empties the list and renews the camera.
    if (std::erase(loadOperations, operation) > 0 && loadOperations.empty()) mainCamera = Camera::Main();
}

bool GameManager::TakesRequests() const { return casinoGame && ToLower(casinoGame->name) == "_videoslots"; }

// Not a mere query: once the game is over it also stops the routines of the slot screen.
bool GameManager::GoesOn() {
    if (state != GameState::GAMEOVER) return true;
    if (slotsGame) slotsGame->StopAllRoutines();
    return false;
}

void GameManager::LockFrameRate() const {
    Display& display = Service<Display>();
    // Both cases aim at 60 frames a second, 120 / 2 and 60 / 1; other refresh rates keep their
    // `vSyncCount`.
    if (display.refreshRate == 120) display.vSyncCount = 2;
    if (display.refreshRate == 60) display.vSyncCount = 1;
    display.targetFrameRate = targetFrameRate;
}

void GameManager::InitializeGameObjectives() {
    for (const AssetRef<GameObjective>& objective : objectives) {
        if (objective) objective->owner = this;
    }
}

// The save is requested before `state` changes, so a listener running inside that call still reads
// the old state. A repeated state is not filtered out and saves again. Time also runs in
// `GAMEOVER`, while `PREGAME`, `PAUSED` and `UIACTIVE` stop it.
void GameManager::OnGameStateChanged(GameState next) {
    if (logDebugInfo) Log::Info("Change GameState => {}", EnumName(next));
    GameEvents::eventSavePlayerData.Invoke();
    state = next;
    const bool timeRuns =
        state == GameState::RUNNING || state == GameState::RUNNING_WITH_CURSOR || state == GameState::GAMEOVER;
    Clock::SetTimeScale(timeRuns ? 1 : 0);
}

void GameManager::OnGameOver() { GameEvents::eventChangeGameState.Invoke(GameState::GAMEOVER); }

void GameManager::OnPlayerKilled() { GameEvents::eventGameOver.Invoke(); }

// The killer is not looked at, so a kill by anyone pays the player. The earnings event is raised
// even when there is no player manager to credit.
void GameManager::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) {
    if (victim->isPlayerCharacter) return;
    const int bounty = victim->character->premiumCurrency;
    if (playerManager) playerManager->playerInfo->AddCredits(bounty);
    GameEvents::eventIncreaseActionEarnings.Invoke(bounty);
}

void GameManager::ExitTo(int sceneIndex) {
    // A UI manager with `dontDestroyOnLoad` would outlive the scene change, so it is removed
    // before the load is requested.
    DestroyObjectOf(uiManager);
    GameEvents::eventLoadNextScene.Invoke(sceneIndex);
}

}  // namespace reef
