#pragma once

#include "engine/scene/component.h"

namespace reef {

class AccountScreens;
class CustomSlot;
class Dropdown;
class GameManager;
class PlayerController;
class PlayerInfo;
class PlayerInventory;
class TarvoActor;
class ToggleGroup;

/// The one who knows where everything of the player's is. It outlives the scenes, and carries the bet from the
/// main menu to the machine.
class PlayerManager : public Component {
public:
    enum class GameCurrency { Credit = 1000, Penny = 100, Nickle = 20, Dime = 10, Quarter = 4, Dollar = 1 };
    enum class CurrencyDenomination { One = 1, Five = 5, Ten = 10, Twenty = 20, Fifty = 50, OneHundred = 100 };

    bool dontDestroyOnLoad = true;
    GameCurrency currencyDenomination = GameCurrency::Credit;
    /// Until the remote configuration says otherwise.
    int startingMoney = 10000;
    bool triggerCasinoGameOnWeaponFire = false;
    int slotPointsPerSecond = 50;
    /// Seconds between two steps of a spin queue.
    float slotReelQueueTick = 0.5f;
    float pokerPointsPerSecond = 0.5f;
    Event<> eventApplyBuffEffect;
    Event<> eventRemoveBuff;
    bool brrewardsOptIn = false;

    Ref<PlayerInfo> playerInfo;
    Ref<PlayerInventory> inventory;
    Ref<PlayerController> playerController;
    Ref<TarvoActor> actor;
    Ref<GameManager> gameManager;
    /// -1 not asked yet, 0 declined, 1 joined.
    int rewardsOptInStatus = -1;
    /// -1 while unknown.
    int currentRewardPoints = -1;
    bool isNewGame = false;
    // The betting dialog's choices; -1 before the first.
    int slotBetIndex = -1;
    int paylinesIndex = -1;
    int pokerBet = -1;

    int currentCredits() const;
    void SetCurrentCredits(int value);
    /// Copies the credits onto the player's character.
    void CashOut();

    void SetPlayerActor(Ref<TarvoActor> player) { actor = player; }
    void SetPlayerController(Ref<PlayerController> controller) { playerController = controller; }
    void SetPlayerInfo(Ref<PlayerInfo> info) { playerInfo = info; }
    Routine ReadyPlayer(float delay) { return EnablePlayerAfter(delay, true); }
    Routine DisablePlayer(float delay) { return EnablePlayerAfter(delay, false); }

    void SavePlayerCharacter();
    void SavePlayerCredits();
    void ResetPlayerGameData();

    void SetCurrentZelmarks(int value) { currentRewardPoints = value > 0 ? value : 0; }
    void AddZelmarks(int amount) { currentRewardPoints = SaturatingAdd(currentRewardPoints, amount); }
    void DeductZelmarks(int amount) { currentRewardPoints = ToInt(static_cast<double>(currentRewardPoints) - amount); }

    void CacheBet(Ref<ToggleGroup> group);
    void CacheSlotsBet(const ToggleGroup& group, const Dropdown& dropdown);
    /// The place of the first toggle below the group that is on, or -1.
    static int ActiveToggle(const ToggleGroup& group);
    void ApplySlotsBet(CustomSlot& slot, const std::vector<int>& betList);

    DESCRIBE(PlayerManager,
             FIELDS(dontDestroyOnLoad, currencyDenomination, startingMoney, triggerCasinoGameOnWeaponFire,
                    slotPointsPerSecond, slotReelQueueTick, pokerPointsPerSecond, eventApplyBuffEffect, eventRemoveBuff,
                    brrewardsOptIn),
             AT_LEAST(slotReelQueueTick, 0),
             STATE(playerInfo, inventory, actor, rewardsOptInStatus, currentRewardPoints, slotBetIndex, paylinesIndex,
                   pokerBet),
             PROPERTIES(currentCredits),
             OPERATIONS(SetCurrentCredits, CashOut, ReadyPlayer, DisablePlayer, SavePlayerCharacter, SavePlayerCredits,
                        ResetPlayerGameData, SetCurrentZelmarks, AddZelmarks, DeductZelmarks, CacheBet),
             AT_LEAST(startingMoney, 0), AT_LEAST(slotPointsPerSecond, 0), AT_LEAST(pokerPointsPerSecond, 0))

private:
    void CheckData(const DataCheck& check) const override;
    void Created() override;
    void Update() override { CashOut(); }

    void OnRegisterPlayer(Ref<TarvoActor> player) { SetPlayerActor(player); }
    void OnGameOver();
    Routine EnablePlayerAfter(float delay, bool enable);

    Ref<AccountScreens> userManager;
};

}  // namespace reef
