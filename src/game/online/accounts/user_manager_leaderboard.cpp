#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/player_info.h"
#include "game/online/accounts/leaderboard/leaderboard_entry.h"
#include "game/online/accounts/leaderboard/leaderboard_fields.h"
#include "game/online/accounts/user_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

Routine UserManager::LoadLeaderboardAfter(float delay) {
    co_await RealSeconds(delay);
    while (!ValtorManager::isInitialized()) co_await NextFrame();
    LoadLeaderboardsScores();
}

void UserManager::LoadLeaderboardsScores() {
    ValtorManager::platform().LoadScores(leaderboardId, 1, RowsToDisplay, {this, &UserManager::ShowScores});
}

void UserManager::ShowScores(const std::vector<Score>& scores) {
    // The screen may have gone with its scene while the answer was on its way.
    for (int position = 0; position < std::ssize(scores) && leaderboardEntryContainer; ++position) {
        if (scores[position].value() > 0) AddRow(scores[position], position);
    }
    eventLeaderboardLoaded.Invoke();
}

void UserManager::AddRow(const Score& score, int position) {
    LeaderboardEntry& entry = LeaderboardEntry::Add(LeaderboardEntryStamp, *leaderboardEntryContainer);
    RectTransform::Of(entry).size.y =
        RectTransform::Of(*leaderboardEntryContainer).parent().height() / std::max(RowsToDisplay, 1);

    const std::array medals{firstPlaceIcon, secondPlaceIcon, thirdPlaceIcon};
    const bool isHighlighted = position < topScoresToHighlight;
    entry.topMarker->SetEnabled(isHighlighted);
    if (isHighlighted && position < std::ssize(medals)) {
        entry.topMarker->sprite = medals[position];
        entry.topMarker->color = Color::white;
    } else if (isHighlighted) {
        entry.rankField->color = Color::white;
    }

    entry.Show(score.rank, score.user->userName, static_cast<double>(score.value()));
}

void UserManager::OnEventLeaderboardLoaded() { SetShown(loadingText, false); }

void UserManager::ClearLeaderboardScores() {
    if (leaderboardFields) DestroyRows(*leaderboardFields->leaderboardEntryContainer);
}

void UserManager::LeaderboardsPost() {
    if (PlayerIsGuest()) return;
    const std::string& screenName = playerInfo->screenName;
    ValtorManager::platform().ReportScore(std::to_string(playerInfo->score), leaderboardId,
                                          screenName.empty() ? ValtorManager::localUser()->userName : screenName, {});
}

}  // namespace reef
