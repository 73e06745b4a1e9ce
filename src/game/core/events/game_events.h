/*
 * Gathers the events of the game as static members of one struct, so that sender and listener need
 * to include only this header and not each other. A sender calls Invoke on a member, and a
 * listener adds itself with AddListener, as the relay components do when they are created. The
 * members are inline, which lets them be defined here and still gives the whole program a single
 * instance of each, however many files include the header. The template arguments of an event fix
 * what a listener must accept, so changing them affects all its senders and listeners.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "game/core/state/game_state.h"

namespace reef {

// Declared and not included, which is enough to name these types in the events below and keeps the
// hub light to include. Code that looks inside such an argument has to include the full type
// itself.
class ActorCharacterData;
class BuffData;
class Collider;
class GameObject;
class InventoryItemButton;
class InventoryItemData;
class Transform;
struct Collision;
struct InventoryEntry;

/// The hub through which the subsystems talk without knowing each other.
struct GameEvents {
    // Scenes. The number is a build index.
    static inline Event<int> eventLoadNextScene;
    static inline Event<> eventShowLoadingScreen;
    static inline Event<> eventLoadLobbyScene;
    static inline Event<bool> eventLoginSceneLoaded;
    static inline Event<> eventLoadMainMenuScene;
    static inline Event<> eventMainMenuSceneLoaded;
    static inline Event<> eventSceneLoadComplete;
    static inline Event<bool> eventGameplaySceneLoaded;
    static inline Event<bool> eventFadeComplete;

    // Screens.
    static inline Event<> eventSpawnMainMenuScreen;
    static inline Event<> eventSpawnInventoryCanvas;
    static inline Event<> eventShowInventoryCanvas;
    static inline Event<> eventSpawnIAPCanvas;
    static inline Event<> eventSpawnAdCanvas;
    static inline Event<> eventSpawnPrivacyPolicy;
    static inline Event<> eventDespawnPrivacyPolicy;
    static inline Event<> eventDespawnMainMenu;
    static inline Event<> eventDespawnIAPCanvas;
    static inline Event<> eventDespawnAdCanvas;
    static inline Event<> eventDespawnSummaryScreen;
    // The text comes by reference and may be gone after the call, so a listener that wants it
    // later must copy it.
    static inline Event<const std::string&, Color> eventSpawnOSM;
    static inline Event<> eventSpawnGameOverScreen;
    static inline Event<> eventDespawnAll;

    // The round.
    static inline Event<> eventStartNewGame;
    static inline Event<bool> eventPauseGame;
    // DisableOnGameOver listens to this and deactivates its object.
    static inline Event<> eventGameOver;
    static inline Event<> eventContinueGame;
    static inline Event<int> eventLocalPlayerRespawn;
    // OnPlayerDeath stands on both sides of this event: it listens in order to pass the death on,
    // and it can invoke the event itself. A listener must therefore not take the sender to be any
    // particular subsystem.
    static inline Event<> eventPlayerKilled;
    static inline Event<bool> eventRoundTimerExpired;
    static inline Event<Ref<Transform>> eventPlayerTargetChanged;
    static inline Event<> eventCameraChangeView;
    static inline Event<int> eventStartNewLevel;
    static inline Event<> eventGenerateNavMesh;
    static inline Event<> eventSavePlayerData;
    static inline Event<int> eventPlayerScoreIncrease;
    static inline Event<int> eventPlayerEarningsIncrease;
    static inline Event<> eventIncreaseEnemyKills;
    static inline Event<> eventReachLevelEndGoal;

    // Contacts: the other collider, then the forwarder's own.
    static inline Event<Ref<Collider>, Ref<Collider>> eventTriggerEnter;
    static inline Event<Ref<Collider>, Ref<Collider>> eventTriggerStay;
    static inline Event<Ref<Collider>, Ref<Collider>> eventTriggerExit;
    // Does not follow the pair of colliders above: its one argument is the collision itself, lent
    // for the length of the call.
    static inline Event<const Collision&> eventCollisionEnter;

    // The inventory and the account.
    static inline Event<> eventHealButtonPressed;
    static inline Event<Ref<InventoryItemButton>> eventInventoryDisplayItemDetails;
    static inline Event<> eventInventoryRefreshButtons;
    static inline Event<bool> eventUserLoggedIn;
    static inline Event<const std::string&> eventUserLoginFail;
    static inline Event<> eventShowAccountScreen;
    static inline Event<AssetRef<InventoryItemData>> eventInGamePurchase;

    // The only way to change the game state.
    static inline Event<GameState> eventChangeGameState;

    // The player's character and earnings.
    static inline Event<> eventSpinSlotReel;
    static inline Event<AssetRef<ActorCharacterData>> eventPlayerCharacterDataLoaded;
    static inline Event<bool> eventCombatTimerTriggered;
    static inline Event<bool> eventShowAimingReticle;
    // The object comes first and the buff second, here and in the removal, so one listener
    // signature fits both.
    static inline Event<Ref<GameObject>, AssetRef<BuffData>> eventApplyBuff;
    static inline Event<Ref<GameObject>, AssetRef<BuffData>> eventRemoveBuff;
    static inline Event<> eventPlayerAttack;
    // Hands over an inventory entry by reference, whereas eventInGamePurchase carries a handle to
    // the item's asset. Copy from the entry whatever is needed after the call.
    static inline Event<const InventoryEntry&> eventPlayerUseItem;
    static inline Event<int> eventIncreaseActionEarnings;
    static inline Event<int> eventIncreaseSlotEarnings;

    // Offers and rewards.
    static inline Event<> eventSpawnOtherGamesCanvas;
    static inline Event<> eventSpawnRewardsLeadersCanvas;
};

}  // namespace reef
