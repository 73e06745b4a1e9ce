#pragma once

#include "engine/scene/component.h"

namespace reef {

class GameManager;

/// Brings the casino of a game scene up: the kit, a game manager with its spin queue, and the action canvas.
class ReeliumWrapper : public Component {
public:
    static inline Ref<ReeliumWrapper> instance;

    bool useMultiDisplay = true;
    /// For a scene that has no machine.
    Ref<GameObject> casinoGamePrefab;
    /// Copied at the start, and again at every new game.
    Ref<GameObject> actionCanvasPrefab;
    bool initializeOnStart = true;
    float demoRestartTime = 3;
    /// For a scene that has no game manager.
    Ref<GameObject> gameManagerPrefab;
    Ref<GameObject> sceneCamera;
    Ref<GameManager> gameManager;

    Ref<GameObject> kitObject;
    Ref<GameObject> mobileControls;

    void Initialize();
    void InitializeMultiDisplay();
    void InstantiateActionCanvas();
    /// Replaces the game manager's casino game.
    void InstantiateCasinoGame();
    /// The casino game is the parent of the scene's machine, or else a copy of the template.
    void AssignCasinoGame();
    void InstantiateSceneCamera();
    void ReportGameManagerStatus();

    DESCRIBE(ReeliumWrapper,
             FIELDS(useMultiDisplay, casinoGamePrefab, actionCanvasPrefab, initializeOnStart, demoRestartTime,
                    gameManagerPrefab, sceneCamera, gameManager),
             STATE(kitObject, mobileControls),
             OPERATIONS(Initialize, InitializeMultiDisplay, InstantiateActionCanvas, InstantiateCasinoGame,
                        AssignCasinoGame, InstantiateSceneCamera, ReportGameManagerStatus),
             AT_LEAST(demoRestartTime, 0))

private:
    void Created() override;
    void Started() override;

    void ProvideGameManager();
};

/// The casino kit: sees to it in every frame that there is a casino game, and that it is active.
class Reelium : public Component {
public:
    static inline Ref<Reelium> instance;

    Ref<ReeliumWrapper> wrapper;
    Ref<GameObject> casinoGame;
    Ref<GameObject> sceneCamera;
    bool useExternalRNG = false;
    Ref<GameObject> fpsPlayerZeroReference;

    static bool isGameManagerInitialized() { return instance && instance->hasGameManager; }
    static void GameManagerInitialized(bool value);

    void RunReeliumPlay();
    /// Asks the wrapper for one.
    void InstantiateCasinoGame();

    DESCRIBE(Reelium, STATE(wrapper, casinoGame, sceneCamera, useExternalRNG, fpsPlayerZeroReference))

private:
    void Created() override;
    void Update() override { RunReeliumPlay(); }

    bool hasGameManager = false;
};

}  // namespace reef
