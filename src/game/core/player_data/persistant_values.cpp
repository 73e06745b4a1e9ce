/*
 * Moves a few slot values between this component's fields and the local user's custom data, and
 * the aim sensitivity between its field and the device preferences. A load runs at the start,
 * fills the fields from both places and then has the slots screen redraw, if there is one. A save
 * goes the other way, replaces values out of range, and sends the user.
 */
#include "game/core/player_data/persistant_values.h"

#include <algorithm>

#include "engine/services/preferences.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/state/game_manager.h"
#include "game/online/accounts/social_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {
namespace {

constexpr const char* kSensitivityPreference = "AimSens";
constexpr const char* kBetPerLineKey = "betAmountIndex";
constexpr const char* kRoundKey = "CurrentPlayRound";
constexpr const char* kBloodKey = "ShowBloodSpray";
constexpr const char* kSpatterKey = "ShowScreenSpatter";
constexpr int kDefaultBalance = 1000;
constexpr int kDefaultBet = 10;
constexpr int kDefaultSensitivity = 3;
constexpr int kAllLines = 15;

// Absent, unreadable, zero and negative values all give the fallback: a stored bet of 25 stays 25,
// while 0 or -5 gives 10.
int StoredOr(const Json& value, int fallback) {
    const int number = value.ToInt().value_or(0);
    return number > 0 ? number : fallback;
}

}  // namespace

REGISTER(PersistantValues)

void PersistantValues::Created() {
    playerManager = FindComponent<PlayerManager>();
    gameManager = FindComponent<GameManager>();
}

// Searches each frame until the object is found, and again if the reference becomes empty.
void PersistantValues::Update() {
    if (!playerObject) playerObject = FindObjectNamed("_Player");
}

void PersistantValues::LoadPlayerPrefs() {
    GetAccountData();
    AimSensitivity = Service<Preferences>().GetInt(kSensitivityPreference, -1);
    // -1 means that the device has no sensitivity yet, so the default is stored at once. That save
    // writes the account too, which is why `GetAccountData` has to come first: otherwise the
    // fields' initial values would replace the stored ones.
    if (AimSensitivity == -1) {
        AimSensitivity = kDefaultSensitivity;
        SavePlayerPrefs();
    }

    if (!gameManager || !gameManager->slotsGame) return;
    gameManager->slotsGame->RefreshMoney();
    gameManager->slotsGame->RefreshBet();
    gameManager->slotsGame->RefreshRoundInfo();
}

void PersistantValues::SavePlayerPrefs() {
    SaveAccountData();
    Service<Preferences>().SetInt(kSensitivityPreference, AimSensitivity);
}

void PersistantValues::DeletePlayerPrefs() { Service<Preferences>().DeleteAll(); }

void PersistantValues::GetAccountData() {
    const std::shared_ptr<User> user = ValtorManager::localUser();
    if (user->userName.empty()) return;

    const Json& data = user->customData;
    PlayerAccountBalance = StoredOr(data[PlayerInfo::kCreditsKey], kDefaultBalance);
    // The line count is fixed: the stored "LinesSelected" is never read here.
    ActiveLines = kAllLines;
    BetPerLine = StoredOr(data[kBetPerLineKey], kDefaultBet);
    CurrentPlayRound = StoredOr(data[kRoundKey], 1);
    // Without a readable setting, the field keeps the value it has.
    ShowBloodSpray = data[kBloodKey].ToBool().value_or(ShowBloodSpray);
    ShowScreenSpatter = data[kSpatterKey].ToBool().value_or(ShowScreenSpatter);
}

void PersistantValues::SaveAccountData() {
    const std::shared_ptr<User> user = ValtorManager::localUser();
    if (user->userName.empty()) return;

    Json& data = user->customData;
    // Only a negative balance is replaced, so `playerManager` is needed in that case alone.
    data.Set(PlayerInfo::kCreditsKey, PlayerAccountBalance < 0 ? playerManager->startingMoney : PlayerAccountBalance);
    data.Set("LinesSelected", kAllLines);
    data.Set(kBetPerLineKey, BetPerLine > 0 ? BetPerLine : kDefaultBet);
    data.Set(kRoundKey, std::max(CurrentPlayRound, 1));
    data.Set(kBloodKey, ShowBloodSpray ? "true" : "false");
    data.Set(kSpatterKey, ShowScreenSpatter ? "true" : "false");
    data.Set("ShowAdOffers", Json());

    const auto report = [](bool success, const std::string& error) {
        Log::Info("{}", success ? "user.Update SUCCESS!" : "user.Update FAILED: " + error);
    };
    user->Update({this, report});
    // The post does not depend on the outcome of the update, which is only logged.
    if (const auto socialManager = GetComponent<SocialManager>()) socialManager->LeaderboardsPost();
}

}  // namespace reef
