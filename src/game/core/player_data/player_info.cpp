/*
 * Keeps the player's credits, round figures and choices in memory, and moves them to and from the
 * custom data of the signed-in user. `LoadPlayerData` must run first: it sets `user`, and saves of
 * the player data go through only while that is still the local user and not the guest. Game
 * events and the slot machine change the figures in between, and each completed round asks for a
 * save. Every save ends in `Send`, which reports the outcome through two fields and an event. The
 * character travels separately, as JSON text under a key of its own.
 */
#include "game/core/player_data/player_info.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/services/record_json.h"
#include "engine/services/remote_configuration.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/inventory/player_inventory.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/player_data/account_screens.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/version.h"
#include "game/online/client/user.h"
#include "game/online/client/valtor_manager.h"
#include "game/slots/machine/custom_slot.h"

namespace reef {

REGISTER(PlayerInfo)

namespace {

constexpr std::string_view kPayLinesKey = "shark_payLinesIndex";
constexpr std::string_view kBetIndexKey = "shark_betAmountIndex";
constexpr std::string_view kReviewKey = "shark_hasOptedToReview";
constexpr std::string_view kNoFeedbackKey = "shark_hasOptedOutOfFeedback";
constexpr std::string_view kFeedbackDateKey = "shark_dateOfLastFeedBackOption";
constexpr int kDefaultPayLinesIndex = 14;
constexpr int kDefaultBetIndex = 3;

// The dots are dropped and the digits read as one number, so "2.4.1" gives 241. Text that does not
// parse gives no value.
std::optional<int> VersionNumber(std::string_view version) { return ParseInt(ReplaceAll(version, ".", "")); }

int PositiveOr(int value, int fallback) { return value > 0 ? value : fallback; }

/// The stored text in full, unless it is very long.
std::string CopyForTheLog(const Json& value) {
    constexpr std::size_t kLongest = 4096;
    std::string text = value.Dump();
    if (text.size() > kLongest) text = fmt::format("{}… ({} bytes in all)", text.substr(0, kLongest), text.size());
    return text;
}

// Each save writes these keys anew, so what cannot be read is kept here in the log.
std::optional<int> StoredNumber(const Json& data, std::string_view key) {
    // A missing key gives no value and no warning. A present one that `ToInt` refuses is logged
    // with its reason: 2.5 is "not a whole number", while a whole number that `ToInt` cannot
    // return is "out of range".
    const std::optional<int> number = data[key].ToInt();
    if (number || !data.Has(key)) return number;
    const std::optional<double> value = data[key].ToDouble();
    const bool isWhole = value && std::trunc(*value) == *value;
    Log::Warning("The account's {} of {} is {}, and counts as absent until the next save replaces it", key,
                 CopyForTheLog(data[key]), isWhole ? "out of range" : "not a whole number");
    return std::nullopt;
}

// Runs at the load and again before each send, so neither key is sent with a save.
void RemoveLegacyKeys(Json& data) {
    data.Remove("BravaRewards");
    data.Remove("TotalTimePlayed");
}

/// All of the text or nothing of it.
void Overlay(AssetRef<ActorCharacterData>& character, const std::string& text) {
    // Reads into a copy, because a read that fails halfway may already have changed some fields.
    // The caller's character is replaced only after a full success.
    const AssetRef<ActorCharacterData> overlaid = character.Copy();
    if (ReadJson(Json::Parse(text), *overlaid)) {
        character = overlaid;
    } else {
        Log::Warning("The account's character cannot be read, and counts as absent");
    }
}

}  // namespace

// The name is compared in lower case, so "Guest" counts as the guest too.
bool PlayerIsGuest() {
    const std::string name = ToLower(ValtorManager::localUser()->userName);
    return name.empty() || name == kGuestName;
}

void PlayerInfo::Created() {
    // The listener is added before the fetch starts, so that even a fetch that completes at once
    // is heard.
    Service<RemoteConfiguration>().fetchCompleted.AddListener(this, &PlayerInfo::RemoteConfigFetched);
    Service<RemoteConfiguration>().Fetch();

    playerManager = FindComponent<PlayerManager>();
    // A `PlayerInfo` that is already set there stays in place.
    if (playerManager && !playerManager->playerInfo) playerManager->playerInfo = this;
    userManager = GetComponent<AccountScreens>();

    GameEvents::eventStartNewGame.AddListener(this, &PlayerInfo::OnStartNewGame);
    GameEvents::eventPlayerAttack.AddListener(this, &PlayerInfo::OnPlayerAttack);
    GameEvents::eventIncreaseEnemyKills.AddListener(this, &PlayerInfo::OnIncreaseEnemyKills);
    GameEvents::eventPlayerScoreIncrease.AddListener(this, &PlayerInfo::OnPlayerScoreIncrease);
    GameEvents::eventIncreaseActionEarnings.AddListener(this, &PlayerInfo::OnIncreaseActionEarnings);
    GameEvents::eventIncreaseSlotEarnings.AddListener(this, &PlayerInfo::OnIncreaseSlotEarnings);
    GameEvents::eventSavePlayerData.AddListener(this, &PlayerInfo::OnSavePlayerData);
    ActorEvents::eventLoadCharacterData.AddListener(this, &PlayerInfo::LoadCharacterData);
}

void PlayerInfo::RemoteConfigFetched() {
    const RemoteConfiguration& configuration = Service<RemoteConfiguration>();
    newPlayerStartingCoins = configuration.GetInt("new_player_starting_coins");
    Log::Info("New Player starting Coins set to {}", newPlayerStartingCoins);
    rewardsVisible = configuration.GetBool("rewards_visible");
    Log::Info("Display Rewards: {}", rewardsVisible);

    const std::optional<int> version = VersionNumber(configuration.GetString("production_version"));
    if (!version) Log::Warning("The production version is not a version number");
    // 0 stands for an unknown version, which `knowsProductionVersion` tests.
    productionVersion = version.value_or(0);
    Log::Info("Production version: {}", productionVersion);

    if (newPlayerStartingCoins < 0) Log::Warning("Starting credits below 0 are taken as 0");
    // `ReadAccount` and `GreetNewUser` take their starting credits from here, so a later fetch
    // affects only loads and greetings that follow it.
    if (playerManager) playerManager->startingMoney = std::max(newPlayerStartingCoins, 0);
}

// With production at 123, an application at 124 is a beta and one at 123 is not. If the
// application's version does not parse, the comparison with an empty optional is false.
bool PlayerInfo::isBeta() const { return productionVersion < VersionNumber(kApplicationVersion); }
int PlayerInfo::zelMarks() const { return playerManager->currentRewardPoints; }
void PlayerInfo::SetZelMarks(int value) { playerManager->SetCurrentZelmarks(value); }

void PlayerInfo::LoadPlayerData() {
    ShowStatus("hint_loginLoadingPlayerData");
    if (!ValtorManager::localUser()->authenticated()) return;

    // From here on `MaySave` can succeed, since it compares this pointer with the local user.
    user = ValtorManager::localUser();
    RemoveLegacyKeys(user->customData);
    ReadAccount(user->customData);
    if (ToLower(user->userName) == kGuestName) guestCredits = credits;

    // A new account may come back with "Coins" of 0, which must not pass for credits that were spent.
    GreetNewUser();
    // The flag is cleared before the save, because `SavePlayerData` calls `GreetNewUser` again.
    // Were it left set, each later save would put the credits back to the starting money.
    if (std::exchange(isNewUser, false)) SavePlayerData();
    ShowStatus("hint_loginComplete");
}

void PlayerInfo::ReadAccount(const Json& data) {
    screenName = data[kScreenNameKey].ToText();
    if (screenName.empty()) screenName = user->userName;
    // Absent or unreadable credits become the starting money, but a stored 0 stays 0 and a stored
    // -50 becomes 0.
    credits = std::max(0, StoredNumber(data, kCreditsKey).value_or(playerManager->startingMoney));
    playerInventoryString = data["Inventory"].ToText();
    const int optIn = StoredNumber(data, kRewardsOptInKey).value_or(-1);
    // Reduces the answer to three values: absent or negative is -1, 1 is 1, and anything else,
    // such as 0 or 7, is 0.
    playerManager->rewardsOptInStatus = optIn < 0 ? -1 : optIn == 1 ? 1 : 0;

    payLinesIndex = PositiveOr(StoredNumber(data, kPayLinesKey).value_or(0), kDefaultPayLinesIndex);
    betAmountIndex = PositiveOr(StoredNumber(data, kBetIndexKey).value_or(0), kDefaultBetIndex);
    // An absent value compares unequal to 1, so both choices default to false.
    hasOptedToReview = StoredNumber(data, kReviewKey) == 1;
    hasOptedOutOfFeedback = StoredNumber(data, kNoFeedbackKey) == 1;
    dateOfLastFeedBackOption = data[kFeedbackDateKey].ToText();
}

// Once noted, the new user is remembered in `isNewUser`, so a second call before the load ends
// applies the starting values again whatever `TakeIsNewUser` then answers. The guest leaves before
// that question is asked.
void PlayerInfo::GreetNewUser() {
    if (PlayerIsGuest()) return;
    if (userManager && userManager->TakeIsNewUser()) isNewUser = true;
    if (!isNewUser) return;
    betAmountIndex = kDefaultBetIndex;
    credits = playerManager->startingMoney;
}

bool PlayerInfo::SavePlayerData() {
    if (!ValtorManager::localUser()->authenticated() || !playerManager) return false;
    // Comes before `MaySave`, so a registration is noted even when the account is not loaded yet
    // and the save is refused.
    GreetNewUser();
    if (!MaySave()) return false;

    Json& data = user->customData;
    data.Set(kScreenNameKey, screenName);
    data.Set(kCreditsKey, credits);
    data.Set(kRewardsOptInKey, playerManager->rewardsOptInStatus);
    // An index of 0 or less is stored as the default, just as `ReadAccount` would read it.
    data.Set(kPayLinesKey, PositiveOr(payLinesIndex, kDefaultPayLinesIndex));
    data.Set(kBetIndexKey, PositiveOr(betAmountIndex, kDefaultBetIndex));
    SaveUser();
    return true;
}

bool PlayerInfo::SavePlayerCredits() {
    if (!MaySave()) return false;
    user->customData.Set(kCreditsKey, credits);
    SaveUser();
    return true;
}

void PlayerInfo::UpdatePlayerRatingSettings() {
    if (!MaySave()) return;
    // Stored as 1 or 0, since `ReadAccount` takes only 1 for true. `SavePlayerData` does not write
    // these three keys.
    user->customData.Set(kReviewKey, hasOptedToReview ? 1 : 0);
    user->customData.Set(kNoFeedbackKey, hasOptedOutOfFeedback ? 1 : 0);
    user->customData.Set(kFeedbackDateKey, dateOfLastFeedBackOption);
    SaveUser();
}

void PlayerInfo::SaveCharacterData(Ref<TarvoActor> actor) { SerializedAndSaveData(*actor->character, true); }

bool PlayerInfo::SerializedAndSaveData(const Described& record, bool saveUser) {
    if (PlayerIsGuest()) return false;
    const Ref<PlayerInventory> inventory = playerManager->inventory;
    // The inventory is written onto the player's character before `record` is turned into JSON, so
    // a record that is this character includes the current items. This happens even when
    // `saveUser` is false.
    playerManager->actor->character->serializedInventory = inventory ? inventory->SerializeInventory() : "";
    return saveUser && SaveSerialzedData(ToJson(record).Dump());
}

bool PlayerInfo::SaveSerialzedData(const std::string& data, std::shared_ptr<User> owner) {
    if (PlayerIsGuest()) return false;
    if (!owner) owner = ValtorManager::localUser();
    owner->customData.Set(CHARACTER_FIELD_KEY, data);
    Send(owner);
    return true;
}

void PlayerInfo::SaveUser() {
    if (user) Send(user);
}

// After a sign-out `user` is still the previous player, into whose account nothing more may go.
bool PlayerInfo::MaySave() const {
    // Before the first load `user` is null and differs from the local user, so the test ends
    // before it is dereferenced.
    return user == ValtorManager::localUser() && user->authenticated() && !PlayerIsGuest();
}

void PlayerInfo::Send(const std::shared_ptr<User>& owner) {
    RemoveLegacyKeys(owner->customData);
    // The old outcome is cleared before the update starts, so a reply that comes at once is not
    // overwritten. Listeners of `saveEnded` find both fields already set.
    lastSaveResult.clear();
    lastSaveSuccess = -1;
    owner->Update({this, [this](bool success, const std::string& error) {
                       lastSaveResult = success ? "user.Update SUCCESS!" : "user.Update FAILED: " + error;
                       lastSaveSuccess = success ? 1 : 0;
                       saveEnded.Invoke(success, error);
                   }});
}

void PlayerInfo::LoadCharacterData(Ref<TarvoActor> actor) {
    actor->character = CreateNewCharacterData(*actor);
    // `Overlay` may put another object in `actor->character`, so the link back to the actor is set
    // only afterwards. The event comes last, when character and inventory are both in place.
    if (const std::string text = GetSerializedCharacter(); !text.empty()) Overlay(actor->character, text);
    actor->character->actor = actor;
    if (playerManager && playerManager->inventory) playerManager->inventory->LoadPlayerInventory();
    GameEvents::eventPlayerCharacterDataLoaded.Invoke(actor->character);
}

// Empty while nobody is signed in, in which case `LoadCharacterData` keeps the plain copy of the
// definition.
std::string PlayerInfo::GetSerializedCharacter() const {
    return user && ValtorManager::localUser()->authenticated() ? user->customData[CHARACTER_FIELD_KEY].ToText() : "";
}

// Works on a copy, so that changes in play do not reach the actor's `characterDefinition`.
AssetRef<ActorCharacterData> PlayerInfo::CreateNewCharacterData(const TarvoActor& actor) {
    AssetRef<ActorCharacterData> character = actor.characterDefinition.Copy();
    character->name = "PlayerCharacterData";
    return character;
}

// Credits and `currentRound` are left alone, as they run on across games.
void PlayerInfo::OnStartNewGame() { score = playerAttacks = enemyKills = actionEarnings = slotEarnings = 0; }

void PlayerInfo::ListenForSlotsRoundComplete(Event<>& roundComplete) {
    roundComplete.AddListener(this, &PlayerInfo::OnEventOnRoundComplete);
}

void PlayerInfo::OnEventOnRoundComplete() {
    currentRound = SaturatingAdd(currentRound, 1);
    SavePlayerData();
}

void PlayerInfo::FollowBalance(CustomSlot& slot) {
    auto& onAddBalance = slot.callbacks.onAddBalance;
    // A second listener would add every change twice.
    if (!onAddBalance.HasListener(this)) onAddBalance.AddListener(this, &PlayerInfo::OnEventSlotsAddBalance);
}

// The amount carries its sign: at 500 credits, a change of -20 leaves 480.
void PlayerInfo::OnEventSlotsAddBalance(const BalanceInfo& change) { AddCredits(change.amount); }

void PlayerInfo::ShowStatus(std::string_view term) const {
    if (userManager) userManager->ShowLoginStatus(Localized(term));
}

}  // namespace reef
