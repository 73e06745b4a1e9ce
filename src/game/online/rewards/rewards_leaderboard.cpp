/*
 * Shows the scores of the board that the rewards client names. A load empties and hides the board,
 * waits for the platform, requests the scores, and waits again until the callback has set
 * leaderboardLoaded; then it builds the rows and shows them. A refresh replaces a load that is
 * still running.
 */
#include "game/online/rewards/rewards_leaderboard.h"

#include <array>

#include "engine/base/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/objects/optional_parts.h"
#include "game/online/accounts/leaderboard/leaderboard_entry.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/online/rewards/reward_system_listener.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(RewardsLeaderboardEntry, RewardsLeaderboard)

void RewardsLeaderboard::Created() {
    if (titleField) titleFieldText = titleField->text;
}

void RewardsLeaderboard::Enabled() {
    RefreshLeaderboardData();
    // Has the points fetched as the board opens, instead of at the next turn of the client's own
    // polling.
    if (const Ref<RewardSystemListener> client = FindComponent<RewardSystemListener>())
        StartRoutine(client->UpdateRewardPoints());
}

void RewardsLeaderboard::RefreshLeaderboardData() {
    const Ref<RewardSystemListener> client = FindClient();
    // Leaves before the loading cue is switched on, as no load would follow to switch it off.
    if (!client) return;
    loadingCue->SetActive(true);
    // Two loads at once would wait for the same flag, and each would add its rows.
    loading.Stop();
    loading = StartRoutine(Load(client->leaderboardId));
}

Ref<RewardSystemListener> RewardsLeaderboard::FindClient() const {
    const Ref<RewardSystemListener> client = FindComponent<RewardSystemListener>();
    if (!client) Log::Error("The rewards board stays empty: its scene has no rewards client to name the board");
    return client;
}

void RewardsLeaderboard::ClearLeaderboardScores(bool enableCanvasOnFinish) {
    loadingCue->SetActive(true);
    leaderboardEntries.clear();
    DestroyRows(*leaderboardEntryContainer);
    // Must be cleared before the scores are requested, or Load would take the previous result for
    // the new one.
    leaderboardLoaded = false;
    boardCanvas->SetEnabled(enableCanvasOnFinish);
}

Routine RewardsLeaderboard::Load(int leaderboardId) {
    Log::Info("Loading scores for Rewards Leaderboard {}...", FormatNumber(leaderboardId, "N0"));
    ClearLeaderboardScores(false);
    while (!ValtorManager::isInitialized()) co_await NextFrame();

    RequestScores(leaderboardId);
    while (!leaderboardLoaded) co_await NextFrame();
    ShowBoard();
}

void RewardsLeaderboard::RequestScores(int leaderboardId) {
    // Each request remembers its own number. If a request numbered 4 is answered after number 5
    // has been sent, the numbers differ and the late scores are dropped.
    const auto onScores = [this, load = ++loadsBegun](const std::vector<Score>& scores) {
        if (load == loadsBegun) TakeScores(scores);
    };
    ValtorManager::platform().LoadScores(std::to_string(leaderboardId), 1, totalRows, {this, onScores});
}

void RewardsLeaderboard::TakeScores(const std::vector<Score>& scores) {
    leaderboardEntries.clear();
    for (const Score& score : scores) {
        // Entries without a point are left out, but the others keep the rank that came with their
        // score.
        if (score.value() < 1) continue;
        leaderboardEntries.push_back({score.user->userName, score.rank, ToInt(static_cast<double>(score.value()))});
    }
    // Set for an empty result too, so that Load goes on and can show the empty cue.
    leaderboardLoaded = true;
}

void RewardsLeaderboard::ShowBoard() {
    for (int position = 0; position < std::ssize(leaderboardEntries); ++position) {
        AddRow(leaderboardEntries[position], position);
    }
    // The rows are built while the canvas is still off, and the event comes last, when its
    // listeners find a finished board.
    SetShown(emptyCue, leaderboardEntries.empty());
    boardCanvas->SetEnabled(true);
    loadingCue->SetActive(false);
    onLeaderboardLoaded.Invoke();
}

void RewardsLeaderboard::AddRow(const RewardsLeaderboardEntry& entry, int position) {
    LeaderboardEntry& row = LeaderboardEntry::Add(leaderboardEntryStamp, *leaderboardEntryContainer);
    row.topMarker->SetEnabled(position < topScoresToHighlight);
    if (position < topScoresToHighlight) Highlight(row, position);
    row.Show(entry.rank, entry.name, entry.value);
}

// The place in the list decides, not the rank shown. With topScoresToHighlight at 5, positions 0
// to 2 get a medal, 3 and 4 the shared colour, and from 5 on the marker is off.
void RewardsLeaderboard::Highlight(const LeaderboardEntry& row, int position) const {
    const std::array medals{firstPlaceIcon, secondPlaceIcon, thirdPlaceIcon};
    const std::array medalColors{firstPlaceColor, secondPlaceColor, thirdPlaceColor};
    if (position < std::ssize(medals)) {
        row.topMarker->sprite = medals[position];
        row.topMarker->color = Color::white;
        // The rank's text turns transparent, since the medal takes its place.
        row.rankField->color = Color::clear;
        row.nameField->color = row.scoreField->color = medalColors[position];
        row.nameField->fontStyle = row.scoreField->fontStyle = winnerMaterial;
    } else {
        row.rankField->color = Color::white;
        row.topMarker->color = row.nameField->color = row.scoreField->color = nthPlaceColor;
    }
}

}  // namespace reef
