/*
 * Declares the manager of a game scene as a layer over `SpinQueue`, whose two hooks it overrides
 * to tie the queue to the name of the casino object and to the game-over state. Scene data
 * supplies the settings, `Created` and `Initialize` fill in the references to live objects, and
 * the hub drives the private handlers.
 */
#pragma once

#include "game/core/state/game_state.h"
#include "game/core/state/spin_queue.h"

namespace reef {

class Camera;
class GameObjective;
class PlayerController;
class TarvoActor;
class UIManager;

/// Runs the game scene: holds the game state and with it the flow of time, starts the round, pays for kills,
/// and offers the ways out.
class GameManager : public SpinQueue {
public:
    bool logDebugInfo = false;
    // Used by `ExitToLogin`. `UIManager` compares scenes with the index held by the scene loader,
    // so a change here does not reach that check.
    int loginSceneIndex = 3;
    int mainMenuSceneIndex = 4;
    bool lockFrameRate = false;
    // Read once, in `Created`, and only with `lockFrameRate` set; a later change has no effect by
    // itself.
    int targetFrameRate = 70;
    // Shrinks during play, as completed entries are removed. Empty entries are skipped and stay.
    std::vector<AssetRef<GameObjective>> objectives;
    bool disableMouseCursor = true;
    /// Spins are queued only while it is called "_videoslots".
    Ref<GameObject> casinoGame;
    bool actionGameIsOver = false;
    std::string currentLevelName;
    // Needed by the exits, which remove its object before they ask for the next scene.
    Ref<UIManager> uiManager;

    Ref<PlayerController> playerControler;
    // Stays -1 until `Created` has looked up the layer.
    int playerLayer = -1;
    // Set by `Initialize`, and renewed when the last of the `loadOperations` has finished.
    Ref<Camera> mainCamera;
    float timePlayedThisRound = 0;
    std::vector<std::shared_ptr<AsyncOperation>> loadOperations;
    std::vector<Ref<GameObject>> instancedSystemPrefabs;

    GameManager() : SpinQueue(5) {}

    // Changes are requested through `eventChangeGameState`, which brings the save and the time
    // scale along.
    GameState currentGameState() const { return state; }
    int currentRound() const;

    /// Starts the round.
    virtual void Initialize();
    /// For a subclass whose scene does not hold the player.
    virtual void SpawnPlayerCharacter() {}
    void StartNewRound();
    void StartNewGame();
    // Meant for one call a frame, since each call adds the whole frame time: two calls in a frame
    // of 0.02 s would count 0.04 s.
    void UpdateTimePlayed() { timePlayedThisRound += Clock::deltaTime(); }

    // May be given null: `Initialize` passes on whatever its search finds.
    void RegisterSlotsGame(Ref<BaseSlotGameUI> screen);
    // Takes the inherited route to the end of the slot game, whereas `CancelCasinoGame` destroys
    // the screen outright.
    void GameTimeExpired() { CompleteCasinoGame(); }
    void CancelCasinoGame();
    void OnEventPlayerCharacterIsDead();

    void ExitToMain() { ExitTo(mainMenuSceneIndex); }
    void ExitToLogin() { ExitTo(loginSceneIndex); }
    void LoadMainMenuScene();
    // Removes only the object of this manager and requests no other scene.
    void ExitDemoMode() { Destroy(gameObject()); }
    void OnLoadOperationComplete(const std::shared_ptr<AsyncOperation>& operation);
    // Unloads are not tracked in `loadOperations`, so there is nothing to update here.
    void OnUnloadOperationComplete(const std::shared_ptr<AsyncOperation>&) {}

    /// Switches every `GenericSpawner` of the scene.
    void EnableSpawnpoints(bool enable);
    // The component calls switch a single part, and the object calls below switch the whole
    // object.
    void EnableComponent(Ref<Component> component) { component->SetEnabled(true); }
    void DisableComponent(Ref<Component> component) { component->SetEnabled(false); }
    void EnableObjectComponent(Ref<Component> component, bool enable) { component->SetEnabled(enable); }
    void EnableObject(Ref<GameObject> target) { target->SetActive(true); }
    void DisableObject(Ref<GameObject> target) { target->SetActive(false); }
    void EnableGameObject(Ref<GameObject> target, bool enable) { target->SetActive(enable); }

    DESCRIBE(GameManager,
             FIELDS(logDebugInfo, loginSceneIndex, mainMenuSceneIndex, lockFrameRate, targetFrameRate, objectives,
                    disableMouseCursor, casinoGame, actionGameIsOver, currentLevelName, uiManager),
             AT_LEAST(loginSceneIndex, 0), AT_LEAST(mainMenuSceneIndex, 0), STATE(timePlayedThisRound),
             PROPERTIES(currentGameState, currentRound),
             OPERATIONS(Initialize, StartNewRound, StartNewGame, UpdateTimePlayed, RegisterSlotsGame, GameTimeExpired,
                        CancelCasinoGame, OnEventPlayerCharacterIsDead, ExitToMain, ExitToLogin, LoadMainMenuScene,
                        ExitDemoMode, EnableSpawnpoints, EnableComponent, DisableComponent, EnableObjectComponent,
                        EnableObject, DisableObject, EnableGameObject),
             AT_LEAST(targetFrameRate, 0))

protected:
    // Open to subclasses. An override has to call this version, or the hub listeners and the
    // lookups are lost.
    void Created() override;

private:
    void Update() override;

    bool TakesRequests() const override;
    bool GoesOn() override;

    void LockFrameRate() const;
    void InitializeGameObjectives();
    void OnGameStateChanged(GameState next);
    void OnGameOver();
    void OnPlayerKilled();
    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
    void ExitTo(int sceneIndex);

    // Assigned only in `OnGameStateChanged`; writing it elsewhere would leave the clock at the
    // scale of the previous state.
    GameState state = GameState::PREGAME;
};

}  // namespace reef
