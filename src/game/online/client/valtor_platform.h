#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "game/online/client/achievement.h"
#include "game/online/client/leaderboard.h"
#include "game/online/client/user.h"

namespace reef {

using ScoresCallback = Callback<const std::vector<Score>&>;

/// The account server as a social platform, reached by `ValtorManager::platform()`. It holds the local user.
/// Nearly all that it does throws `ExceptionValtorNotInitialized` before the manager is initialised.
class ValtorPlatform : public SocialPlatform {
public:
    /// Never null.
    std::shared_ptr<User> localUser() const { return localUser_; }
    std::shared_ptr<SocialUser> player() const override { return localUser_; }
    /// Null stands for a fresh user that is not authenticated.
    void SetLocalUser(std::shared_ptr<User> user);

    /// A new `T` becomes the local user at once, and is authenticated when the reply says so.
    template <class T = User>
    void Authenticate(const std::string& userName, const std::string& password, ResultCallback callback) {
        SignIn(std::make_shared<T>(), userName, password, std::move(callback));
    }
    /// With the user's stored password.
    void Authenticate(SocialUser& user, DoneCallback callback) override;
    /// Does nothing, and never calls back.
    void Authenticate(SocialUser&, ResultCallback) {}
    /// Ends the session on the server. The local user is replaced at once.
    void Logout(Callback<> callback = {});

    /// The server takes these ids for user names.
    void LoadUsers(const std::vector<std::string>& ids, Callback<const User::List&> callback);
    void LoadFriends(SocialUser& user, DoneCallback callback) override;

    std::shared_ptr<Leaderboard> CreateLeaderboard() const;
    /// The best of all time; none after a failure.
    void LoadScores(const std::string& id, ScoresCallback callback) { LoadScores(id, 1, 10, std::move(callback)); }
    void LoadScores(const std::string& id, int page, int countPerPage, ScoresCallback callback);
    void LoadScores(SocialLeaderboard& board, DoneCallback callback) override;
    bool GetLoading(const SocialLeaderboard& board) const override;
    void LoadScoresByUser(const std::string& id, std::shared_ptr<User> user, eLeaderboardInterval interval, int limit,
                          UserScoreCallback callback);

    /// A score that is not a whole number of 32 bits fails at once.
    void ReportScore(std::int64_t score, const std::string& board, DoneCallback callback) override;
    void ReportScore(const std::string& score, const std::string& board, DoneCallback callback);
    void ReportScore(const std::string& score, const std::string& board, const std::string& userName,
                     DoneCallback callback);
    /// In another session than the local user's, when both its id and its token are given.
    void ReportScore(const std::string& score, const std::string& board, const std::string& userName,
                     const std::string& userId, const std::string& sessionToken, DoneCallback callback);

    Achievement CreateAchievement() const { return {}; }
    /// In the order of their ids, each once; none after a failure. Throws without a callback.
    template <class T = Achievement>
    void LoadAchievements(Callback<const std::vector<T>&> callback) {
        AchievementsCall(static_cast<bool>(callback)).Send([callback](const Reply& reply) {
            std::vector<T> achievements = ReadList<T>(reply.results());
            std::erase_if(achievements, [](const T& achievement) { return !ParseLong(achievement.id); });
            std::ranges::stable_sort(achievements, [](const T& a, const T& b) { return T::Compare(a, b) < 0; });
            achievements.erase(std::ranges::unique(achievements, {}, &T::id).begin(), achievements.end());
            callback(achievements);
        });
    }
    void LoadAchievementDescriptions(Callback<const std::vector<Achievement>&> callback);
    /// In whole per cent.
    void ReportProgress(const std::string& id, int progress, DoneCallback callback);
    /// From 0 to 1.
    void ReportProgress(const std::string& id, double progress, DoneCallback callback) override;

    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

private:
    static ScriptCall AchievementsCall(bool hasCallback);
    void SignIn(std::shared_ptr<User> user, const std::string& userName, const std::string& password,
                ResultCallback callback);

    std::shared_ptr<User> localUser_ = std::make_shared<User>();
};

}  // namespace reef
