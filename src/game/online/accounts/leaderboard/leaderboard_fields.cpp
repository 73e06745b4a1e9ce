/*
 * Connects a screen's score list to the `UserManager`, which must exist before these components
 * are created. The manager has room for one list, so a screen writes its own into it on creation
 * and at each opening, then clears the old rows and may ask for new scores. Two small components
 * let buttons load the scores or post one.
 */
#include "game/online/accounts/leaderboard/leaderboard_fields.h"

#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"
#include "game/core/objects/optional_parts.h"
#include "game/online/accounts/leaderboard/leaderboard_entry.h"
#include "game/online/accounts/user_manager.h"

namespace reef {

REGISTER(LeaderboardFields, LeaderboardButton, SaveLeaderboardScore)

void LeaderboardFields::Created() {
    userManager = FindComponent<UserManager>();
    HandOver();
    userManager->eventLeaderboardLoaded.AddListener(this, &LeaderboardFields::OnLoaded);
}

void LeaderboardFields::Enabled() {
    // Again, because another screen may have handed over its own list since.
    HandOver();
    // Follows `HandOver`, so that the label switched on is this screen's, if it has one.
    SetShown(userManager->loadingText, true);
    SetShown(emptyText, false);
    userManager->ClearLeaderboardScores();
    if (loadLeadersOnEnable) userManager->GetLeaderboardsScores(0);
}

void LeaderboardFields::HandOver() {
    userManager->leaderboardFields = this;
    userManager->leaderboardEntryContainer = leaderboardEntryContainer;
    userManager->LeaderboardEntryStamp = leaderboardEntryStamp;
    userManager->firstPlaceIcon = firstPlaceIcon;
    userManager->secondPlaceIcon = secondPlaceIcon;
    userManager->thirdPlaceIcon = thirdPlaceIcon;
    // A screen without this label leaves the manager the one it had.
    if (loadingText) userManager->loadingText = loadingText;
}

void LeaderboardFields::OnLoaded() {
    SetShown(emptyText, !leaderboardEntryContainer->GetComponentInChildren<LeaderboardEntry>());
}

void LeaderboardButton::Created() {
    // The manager is looked up at each click, since it may have been replaced in between.
    GetComponent<Button>()->onClick.AddListener(
        this, [this] { FindComponent<UserManager>()->GetLeaderboardsScores(loadDelay); });
}

void SaveLeaderboardScore::SaveScore() { FindComponent<UserManager>()->LeaderboardsPost(); }

}  // namespace reef
