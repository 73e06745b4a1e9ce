/*
 * Takes posted scores and achievement progress, and lists them back as JSON. The account that a
 * row is written for comes from `accounts.Writer`, not from a field read here. Boards have two
 * sources, the rewards table for one and the scores table for the others; `Ranking` gives both the
 * same three columns, so that `Highscores` can walk either in the same way. A refused request
 * throws before anything is written.
 */
#include "backend/standings.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "backend/accounts.h"
#include "backend/database.h"
#include "backend/rewards.h"

namespace reef::backend {
namespace {

constexpr std::int64_t kComplete = 100;  // per cent
// The game sends its scores as 32-bit numbers, and reads them back as doubles, which hold every one exactly.
constexpr std::int64_t kMaxScore = std::numeric_limits<std::int32_t>::max();

/// The rows (account, score, name to show) of a board, best first.
SQLite::Statement Ranking(Database& database, std::int64_t board, const Request& request) {
    // Points live in their own table, and a player appears only after opting in. The empty third
    // column stands for the label that these rows do not have. Ordering by account as well keeps
    // equal scores in the same order from one page to the next.
    if (board == kRewardsBoard) {
        return database.Query(
            "SELECT account, points, '' FROM rewards JOIN accounts ON id = account "
            // One account's damaged data must not take the board from everybody else.
            "WHERE json_valid(custom_data) AND CAST(custom_data ->> 'spinnovarewards_optIn' AS INTEGER) = 1 "
            "ORDER BY points DESC, account");
    }
    // Where the intervals total, month, week and today begin.
    constexpr std::array kStarts{"-1000 years", "start of month", "-6 days", "start of day"};
    // With a single max(), SQLite takes the bare columns `shown_name` and `day` from the row that
    // holds the maximum. So the label is the one of the best day, and of two equal scores the one
    // reached on the earlier day ranks first. Asked on 10 March, "-6 days" starts at 4 March,
    // which makes seven days with today.
    return database.Query(
        "SELECT account, max(score) AS best, shown_name FROM scores "
        "WHERE board = ? AND day >= date(?, 'unixepoch', 'localtime', ?) "
        "GROUP BY account ORDER BY best DESC, day, account",
        board, request.time, kStarts.at(request.Number("Interval", 0, kStarts.size() - 1)));
}

}  // namespace

Json Standings::PostScore(const Request& request) {
    const AccountId account = accounts.Writer(request);
    const std::int64_t board = request.Number("IdLeaderboard");
    // `Ranking` never reads the scores table for this board, so a row stored for it would not be
    // seen.
    if (board == kRewardsBoard) throw Refusal("The rewards leaderboard takes no scores");
    const std::int64_t score = request.Number("Score");
    // Compared at 64 bits, so 2147483648 is refused instead of wrapping to a negative score.
    if (score < 0 || score > kMaxScore) throw Refusal(fmt::format("A score is a whole number from 0 to {}", kMaxScore));

    // The name only labels the row: a score is always the session's own.
    std::string shownName = request.Text("Username");
    // A label that is not free is dropped, and the score is stored without it.
    if (!accounts.IsFreeLabel(shownName)) shownName.clear();
    // On a conflict the higher score stays, but the label is replaced: 300 posted over a stored
    // 500 leaves 500 under the new label.
    database.Run(
        "INSERT INTO scores VALUES (?1, ?2, date(?3, 'unixepoch', 'localtime'), ?4, ?5) "
        "ON CONFLICT DO UPDATE SET score = max(score, ?4), shown_name = ?5",
        board, account, request.time, score, shownName);
    return Success();
}

Json Standings::Highscores(const Request& request) {
    request.RefuseOptions({"SumPlayer", "IdUsers"});
    // Without a UID the board is still served, and `asker` stays 0.
    const AccountId asker = request.Has("UID") ? accounts.Reader(request) : 0;
    const std::int64_t board = request.Number("IdLeaderboard");
    const Page page = request.page();

    Json results = Json::array();
    Json localScore;
    std::int64_t rank = 0;
    // The loop runs to the end of the board even for a small page, because the asker may rank
    // outside the page and the last rank is the total that `Paged` gets.
    for (auto rows = Ranking(database, board, request); rows.executeStep();) {
        ++rank;
        const AccountId account = rows.getColumn(0).getInt64();
        const std::int64_t score = rows.getColumn(1).getInt64();
        if (account == asker) localScore = {{"Rank", rank}, {"Score", score}};
        // Ranks start at 1 and the offset at 0: offset 20 with limit 10 lets ranks 21 to 30
        // through.
        if (rank <= page.offset || rank > page.offset + page.limit) continue;

        Json user = accounts.PublicRecord(account);
        // Somebody may have registered the label since.
        if (const std::string shownName = rows.getColumn(2); accounts.IsFreeLabel(shownName)) {
            user["Username"] = shownName;
        }
        results.push_back({{"IdLeaderboard", board}, {"Rank", rank}, {"User", ToText(user)}, {"Score", score}});
    }
    Json reply = Paged(results, rank, page);
    reply["localScore"] = localScore;
    return reply;
}

Json Standings::ListAchievements(const Request& request) {
    Json results = Json::array();
    // The account belongs to the join condition. In a WHERE clause it would drop the achievements
    // that the player has not begun, which are listed here with zeros.
    auto rows = database.Query(
        "SELECT id, title, description, coalesce(percent, 0), coalesce(finished, 0) FROM achievements "
        "LEFT JOIN progress ON achievement = id AND account = ? ORDER BY id",
        accounts.Reader(request));
    while (rows.executeStep()) {
        results.push_back({{"Id", rows.getColumn(0).getInt64()},
                           {"Title", rows.getColumn(1).getString()},
                           {"Description", rows.getColumn(2).getString()},
                           {"Progress", rows.getColumn(3).getInt()},
                           {"Finished", rows.getColumn(4).getInt()}});
    }
    return {{"total", results.size()}, {"results", results}};
}

Json Standings::PostProgress(const Request& request) {
    const AccountId account = accounts.Writer(request);
    const std::int64_t achievement = request.Number("IdAchievement");
    if (database.Number("SELECT count(*) FROM achievements WHERE id = ?", achievement) == 0) {
        throw Refusal("Achievement not found");
    }
    // Clamped first, so 150 counts as complete.
    const std::int64_t percent = std::clamp<std::int64_t>(request.Number("Progress"), 0, kComplete);
    // The percentage is replaced, even by a lower one, while `finished` counts the posts that
    // reached 100. Posting 40, 100, 100 and 30 leaves percent 30 and finished 2.
    database.Run(
        "INSERT INTO progress VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET percent = ?3, finished = finished + ?4",
        account, achievement, percent, percent == kComplete ? 1 : 0);
    return Success();
}

}  // namespace reef::backend
