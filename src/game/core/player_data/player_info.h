#pragma once

#include "game/core/player_data/device_settings.h"
#include "game/online/client/release_info.h"

namespace reef {

class AccountScreens;
class ActorCharacterData;
class CustomSlot;
class Json;
class PlayerManager;
class TarvoActor;
class User;
struct BalanceInfo;

/// The name of the account that all guests share. Nothing is ever saved to it.
inline constexpr std::string_view kGuestName = "guest";
/// Whether the local user is the guest, or nobody.
bool PlayerIsGuest();

/// The player's data: credits, the figures of the round, and the choices that the account keeps in its custom data.
class PlayerInfo : public DeviceSettings, public ReleaseInfo {
public:
    static constexpr std::string_view GAME_ID_PREFIX = "shark_";
    static constexpr std::string_view CHARACTER_FIELD_KEY = "shark_character";
    static constexpr std::string_view kCreditsKey = "Coins";
    static constexpr std::string_view kScreenNameKey = "screenName";
    static constexpr std::string_view kRewardsOptInKey = "spinnovarewards_optIn";

    bool logDebugInfo = true;
    bool logGainsInfo = false;

    // What the account keeps. Change the credits through `AddCredits`, which cannot wrap.
    std::string screenName;
    int credits = 0;
    int payLinesIndex = 15;
    int betAmountIndex = 3;
    bool hasOptedToReview = false;
    bool hasOptedOutOfFeedback = false;
    std::string dateOfLastFeedBackOption;
    std::string playerInventoryString;

    // The round.
    int score = 0;
    int playerAttacks = 0;
    int enemyKills = 0;
    int actionEarnings = 0;
    int slotEarnings = 0;
    /// Spins completed since the game was launched.
    int currentRound = 0;

    // From the remote configuration.
    int newPlayerStartingCoins = 0;
    bool rewardsVisible = false;
    /// 1.2.3 is 123.
    int productionVersion = 0;

    /// -1 while a save is under way or before the first, 0 after a failure, 1 after a success.
    int lastSaveSuccess = -1;
    /// Lasts for one frame.
    std::string lastSaveResult;
    /// Hears the end of each save: whether it succeeded, and else why not.
    Event<bool, const std::string&> saveEnded;
    /// The user whose data was last loaded.
    std::shared_ptr<User> user;
    int guestCredits = 0;
    int health = 0;
    int continuePriceStandalone = 0;
    bool dataLoadStarted = false;

    bool knowsProductionVersion() const override { return productionVersion != 0; }
    bool isBeta() const override;
    int zelMarks() const;
    void SetZelMarks(int value);

    /// Takes the signed-in user's data, which came with the reply to the sign-in.
    void LoadPlayerData();
    // Each of these tells whether a save has begun. None does for the guest, or before the load.
    bool SavePlayerData();
    bool SavePlayerCredits();
    void UpdatePlayerRatingSettings();
    void SaveCharacterData(Ref<TarvoActor> actor);
    bool SerializedAndSaveData(const Described& record, bool saveUser);
    /// Without `owner`, for the signed-in user.
    bool SaveSerialzedData(const std::string& data, std::shared_ptr<User> owner = nullptr);
    void SaveUser();

    void LoadCharacterData(Ref<TarvoActor> actor);
    std::string GetSerializedCharacter() const;
    static AssetRef<ActorCharacterData> CreateNewCharacterData(const TarvoActor& actor);

    void AddCredits(int amount) { credits = SaturatingAdd(credits, amount); }
    void SubtractCredits(int amount) { credits = ToInt(static_cast<double>(credits) - amount); }
    void SetCredits(int value) { credits = value; }
    void AssignBetAmount(int amount) { betAmountIndex = amount; }
    void SetCurrentRound(int value) { currentRound = value; }
    int GetRoundNumber() const { return currentRound; }
    /// Clears the figures of the round.
    void OnStartNewGame();

    void ListenForSlotsRoundComplete(Event<>& roundComplete);
    /// Adds every charge and win of the machine to the credits. Asking again changes nothing.
    void FollowBalance(CustomSlot& slot);

    DESCRIBE(PlayerInfo, FIELDS(logDebugInfo, logGainsInfo, credits, payLinesIndex, betAmountIndex),
             STATE(screenName, hasOptedToReview, hasOptedOutOfFeedback, dateOfLastFeedBackOption, score, playerAttacks,
                   enemyKills, actionEarnings, slotEarnings, currentRound, newPlayerStartingCoins, rewardsVisible,
                   productionVersion, lastSaveSuccess, lastSaveResult, guestCredits),
             PROPERTIES(isBeta, zelMarks),
             OPERATIONS(LoadPlayerData, SavePlayerData, SavePlayerCredits, UpdatePlayerRatingSettings,
                        SaveCharacterData, AddCredits, SubtractCredits, SetCredits, AssignBetAmount, SetCurrentRound),
             AT_LEAST(credits, 0))

private:
    void Created() override;
    void Update() override { lastSaveResult.clear(); }

    void RemoteConfigFetched();
    void OnPlayerAttack() { playerAttacks = SaturatingAdd(playerAttacks, 1); }
    void OnIncreaseEnemyKills() { enemyKills = SaturatingAdd(enemyKills, 1); }
    void OnPlayerScoreIncrease(int value) { score = SaturatingAdd(score, value); }
    void OnIncreaseActionEarnings(int value) { actionEarnings = SaturatingAdd(actionEarnings, value); }
    void OnIncreaseSlotEarnings(int value) { slotEarnings = SaturatingAdd(slotEarnings, value); }
    void OnSavePlayerData() { SavePlayerData(); }
    void OnEventOnRoundComplete();
    void OnEventSlotsAddBalance(const BalanceInfo& change);

    void ShowStatus(std::string_view term) const;
    void ReadAccount(const Json& data);
    void GreetNewUser();
    bool MaySave() const;
    void Send(const std::shared_ptr<User>& owner);

    Ref<AccountScreens> userManager;
    Ref<PlayerManager> playerManager;
    /// From registration to the first load.
    bool isNewUser = false;
};

}  // namespace reef
