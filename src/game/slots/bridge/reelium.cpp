/*
 * Brings up the casino kit and keeps a casino game in it. The wrapper creates the kit's object,
 * finds or copies a game manager and has it process its queue. In each frame the kit checks for a
 * casino game; if it has none, it asks the wrapper by message, which finds or copies one and
 * stores it in both the game manager and the kit. Wrapper and kit each keep a single instance, and
 * a later one destroys its own object.
 */
#include "game/slots/bridge/reelium.h"

#include "engine/input/display.h"
#include "game/core/events/game_events.h"
#include "game/core/state/game_manager.h"
#include "game/slots/machine/custom_slot.h"

namespace reef {

REGISTER(ReeliumWrapper, Reelium)

void ReeliumWrapper::Created() {
    if (instance) return Destroy(gameObject());
    instance = this;
}

void ReeliumWrapper::Started() {
    // A surplus wrapper must not build a second kit if it still gets here before its destruction
    // takes effect.
    if (instance != this) return;
    if (useMultiDisplay) InitializeMultiDisplay();
    GameEvents::eventStartNewGame.AddListener(this, &ReeliumWrapper::InstantiateActionCanvas);
    if (initializeOnStart) Initialize();
}

void ReeliumWrapper::Initialize() {
    kitObject = GameObject::Create("_Reelium");
    // The next line relies on the kit's `Created` having set the instance during this call.
    kitObject->AddComponent<Reelium>();
    Reelium::instance->wrapper = this;
    ProvideGameManager();
    Reelium::GameManagerInitialized(true);
    if (gameManager) gameManager->ProcessSlotsQueue();
    InstantiateActionCanvas();
}

void ReeliumWrapper::ProvideGameManager() {
    // An assigned manager comes first, then one found in the scene; the template is copied only
    // when both are missing.
    if (!gameManager) gameManager = FindComponent<GameManager>();
    if (gameManager || !gameManagerPrefab) return;
    gameManager = Instantiate(gameManagerPrefab)->GetComponent<GameManager>();
    gameManager->gameObject().name = "_GameManager";
    gameManager->gameObject().SetActive(true);
}

void ReeliumWrapper::InitializeMultiDisplay() { Service<Display>().ActivateBoth(); }

void ReeliumWrapper::InstantiateActionCanvas() {
    if (actionCanvasPrefab) Instantiate(actionCanvasPrefab);
}

void ReeliumWrapper::InstantiateCasinoGame() {
    // At once, or the search would find the machine that is on its way out.
    if (gameManager) DestroyNow(gameManager->casinoGame);
    AssignCasinoGame();
}

void ReeliumWrapper::AssignCasinoGame() {
    Ref<GameObject> casinoGame;
    if (const Ref<CustomSlot> slot = FindComponent<CustomSlot>()) {
        // The machine's parent is taken as the whole casino, so that what stands beside the
        // machine is switched and destroyed with it. A machine without a parent stands for itself.
        const Ref<Transform> parent = slot->transform().parent();
        casinoGame = parent ? parent->gameObject() : slot->gameObject();
    } else if (casinoGamePrefab) {
        casinoGame = Instantiate(casinoGamePrefab);
        // The game manager knows it by its name.
        casinoGame->name = casinoGamePrefab->name;
    }
    // Both holders get the same object, or null when there is neither a machine nor a template.
    // Storing it in the kit is what ends its requests; after a null, it asks again in the next
    // frame.
    if (gameManager) gameManager->casinoGame = casinoGame;
    if (Reelium::instance) Reelium::instance->casinoGame = casinoGame;
}

void ReeliumWrapper::InstantiateSceneCamera() { Reelium::instance->sceneCamera = sceneCamera; }

void ReeliumWrapper::ReportGameManagerStatus() { Reelium::GameManagerInitialized(gameManager != nullptr); }

void Reelium::Created() {
    if (instance) return Destroy(gameObject());
    instance = this;
}

void Reelium::GameManagerInitialized(bool value) {
    // Does nothing while there is no kit, so a status reported before the kit exists is not
    // remembered.
    if (instance) instance->hasGameManager = value;
}

void Reelium::RunReeliumPlay() {
    if (!casinoGame) InstantiateCasinoGame();
    // Tested a second time, since the request may have filled the field or left it null.
    if (casinoGame) casinoGame->SetActive(true);
}

void Reelium::InstantiateCasinoGame() {
    // The method is reached by its name, so renaming it in the wrapper means changing this string
    // too.
    if (wrapper) wrapper->SendMessage("InstantiateCasinoGame");
}

}  // namespace reef
