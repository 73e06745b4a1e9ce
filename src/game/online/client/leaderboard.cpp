/*
 * Queries a leaderboard on the server and turns its rows into scores. `LoadScores` sends the
 * board's own filters and fills the board in place, while `LoadScoresByUser` takes its query as
 * arguments, leaves the board unchanged and hands the result to the callback. Both build scores
 * through one reader, which gives nothing for a row without a rank or a value.
 */
#include "game/online/client/leaderboard.h"

#include <algorithm>

#include "game/online/client/valtor_manager.h"

namespace reef {
namespace {

constexpr char kScript[] = "leaderboards.php";

std::optional<Score> ReadScore(const Json& row, std::string board, std::shared_ptr<Profile> user) {
    const std::optional<int> rank = row["Rank"].ToInt();
    const std::optional<double> value = row["Score"].ToDouble();
    if (!rank || !value) return std::nullopt;
    return Score(std::move(board), *rank, std::move(user), *value);
}

}  // namespace

void Leaderboard::LoadScores(DoneCallback callback) {
    ScriptCall call(kScript, "highscore");
    // The interval goes out as the enum's number, from 0 for `Total` to 3 for `Today`, so
    // reordering the enum changes the query.
    call.Add("IdLeaderboard", id).Add("Interval", static_cast<int>(interval())).Add("Page", range.from);
    if (range.count > 0) call.Add("Limit", range.count);
    call.AddFlag("GroupPlayer", highestScorePerPlayer).AddFlag("SumPlayer", sumScoresPerPlayer);
    if (!userIDs.empty()) call.Add("IdUsers", userIDs);

    maxRange = 0;
    scores.clear();
    loading_ = true;
    // The list must hold a score that was posted just before.
    call.AfterWrites().Send([self = shared_from_this(), callback = std::move(callback)](const Reply& reply) {
        self->ReadScores(reply);
        // Cleared before the callback, which thus sees a finished board and can start another
        // load.
        self->loading_ = false;
        callback(reply.isList());
    });
}

void Leaderboard::LoadScoresByUser(std::shared_ptr<User> user, eLeaderboardInterval interval, int limit,
                                   UserScoreCallback callback) const {
    if (!user) throw std::invalid_argument("user");
    ScriptCall(kScript, "highscore_account")
        .Add("Id", user->idLong)
        .Add("IdLeaderboard", id)
        .Add("Interval", static_cast<int>(interval))
        .Add("Limit", limit)
        .Send([user, callback = std::move(callback)](const Reply& reply) {
            const std::optional<Score> score = ReadScore(reply.json, reply.json["IdLeaderboard"].ToText(), user);
            // The page falls back to 1 when there is no score or no page number.
            callback(score, score ? reply.json["Page"].ToInt().value_or(1) : 1, reply.transportError);
        });
}

void Leaderboard::FromHashtable(const Json& table) {
    ReadField(table["Id"], id);
    ReadField(table["Title"], title);
    ReadField(table["Description"], description);
    range = {.from = 0, .count = 0};
    timeScope = TimeScope::Today;
}

ScriptCall Leaderboard::LoadCall(const std::string& id) { return ScriptCall(kScript, "load").Add("IdLeaderboard", id); }

eLeaderboardInterval Leaderboard::interval() const {
    if (customTimeScope == eLeaderboardTimeScope::Month) return eLeaderboardInterval::Month;
    if (timeScope == TimeScope::AllTime) return eLeaderboardInterval::Total;
    return timeScope == TimeScope::Week ? eLeaderboardInterval::Week : eLeaderboardInterval::Today;
}

void Leaderboard::ReadScores(const Reply& reply) {
    // `maxRange` is unsigned, so a negative count is raised to 0 first; -1 would otherwise become
    // a huge number.
    maxRange = std::max(reply.pages(), 0);
    scores.clear();
    for (const Json& row : reply.pagedResults()) {
        const std::optional<Score> score = ReadScore(row, row["IdLeaderboard"].ToText(), ReadShared<User>(row["User"]));
        if (score) scores.push_back(*score);
    }
    // Without a total, the earlier `localUserScore` stays. With one, a local score that does not
    // parse clears it.
    if (reply.json.Has("total")) {
        localUserScore = ReadScore(reply.json["localScore"].Decoded(), id, ValtorManager::localUser());
    }
}

}  // namespace reef
