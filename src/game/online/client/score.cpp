#include "game/online/client/score.h"

#include <algorithm>

#include "engine/base/format.h"
#include "game/online/client/valtor_manager.h"

namespace reef {

Score::Score(std::string leaderboardID, int rank, std::shared_ptr<Profile> user, double score)
    : valueDouble(score), user(std::move(user)) {
    this->leaderboardID = std::move(leaderboardID);
    this->rank = rank;
}

std::int64_t Score::value() const {
    constexpr double kLargest = 0x1p63 - 1024;  // the last double that fits
    return static_cast<std::int64_t>(std::clamp(valueDouble, -kLargest, kLargest));
}

std::string Score::formattedValue() const { return FormatNumber(valueDouble); }

void Score::ReportScore(DoneCallback callback) const {
    ValtorManager::RequireInitialized();
    // Servers know this action by its capital.
    ScriptCall("leaderboards.php", "Score")
        .AddUnlessEmpty("Username", user ? user->userName : "")
        .Add("IdLeaderboard", leaderboardID)
        .Add("Score", formattedValue())
        .InOrder()
        .SendForSuccess(std::move(callback));
}

}  // namespace reef
