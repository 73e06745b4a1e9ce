#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/online/client/score.h"
#include "game/online/client/script_call.h"

namespace reef {

class User;

enum class eLeaderboardInterval { Total, Month, Week, Today };
enum class eLeaderboardTimeScope { None, Month };

/// Hears a user's score, if there is one, the page that it is on, and the transport's error.
using UserScoreCallback = Callback<const std::optional<Score>&, int, const std::string&>;

/// A table of scores with its query; `range` is a page number and the rows to a page.
/// Make one with `std::make_shared`: its calls keep it alive.
class Leaderboard : public SocialLeaderboard, public std::enable_shared_from_this<Leaderboard> {
public:
    std::string description;
    std::optional<Score> localUserScore;
    std::vector<Score> scores;
    /// Takes the place of `timeScope`, which has no month.
    eLeaderboardTimeScope customTimeScope = eLeaderboardTimeScope::None;
    /// The number of pages that the last load reported.
    unsigned maxRange = 0;
    bool highestScorePerPlayer = false;
    bool sumScoresPerPlayer = false;

    UserScope userScope() const override { return UserScope::Global; }
    bool loading() const override { return loading_; }
    void SetUserFilter(std::vector<std::string> ids) { userIDs = std::move(ids); }

    /// Rows that do not parse are left out.
    void LoadScores(DoneCallback callback) override;
    void LoadScoresByUser(std::shared_ptr<User> user, eLeaderboardInterval interval, int limit,
                          UserScoreCallback callback) const;

    /// Loads a board's title and description. The callback gets null and the error for a failure.
    template <class T = Leaderboard>
    static void Load(const std::string& id, Callback<std::shared_ptr<T>, const std::string&> callback) {
        LoadCall(id).Send([callback](const Reply& reply) {
            const Json record = reply.payload();
            callback(record.isObject() ? ReadShared<T>(record) : nullptr, reply.error());
        });
    }

    /// Both also reset the query to today's first page, without a limit.
    void FromJson(std::string_view text) { FromHashtable(Json::Parse(text)); }
    virtual void FromHashtable(const Json& table);

private:
    static ScriptCall LoadCall(const std::string& id);

    eLeaderboardInterval interval() const;
    void ReadScores(const Reply& reply);

    bool loading_ = false;
    std::vector<std::string> userIDs;
};

}  // namespace reef
