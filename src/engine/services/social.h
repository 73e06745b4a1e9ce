#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/callback.h"

// What any provider of accounts, leaderboards and achievements offers.

namespace reef {

/// Hears whether a call succeeded.
using DoneCallback = Callback<bool>;

enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };
enum class TimeScope { Today, Week, AllTime };
enum class UserScope { Global, FriendsOnly };

/// Any player.
class SocialProfile {
public:
    std::string userName;

    virtual ~SocialProfile() = default;
    virtual std::string id() const = 0;
    virtual bool isFriend() const = 0;
    virtual UserState state() const = 0;
};

/// The player at this device.
class SocialUser {
public:
    virtual ~SocialUser() = default;
    virtual bool authenticated() const = 0;
    virtual bool underage() const = 0;
    virtual void Authenticate(DoneCallback callback) = 0;
    virtual void LoadFriends(DoneCallback callback) = 0;
};

/// One row of a leaderboard.
class SocialScore {
public:
    std::string leaderboardID;
    int rank = 0;

    virtual ~SocialScore() = default;
    virtual std::int64_t value() const = 0;
    virtual std::string formattedValue() const = 0;
    virtual std::string userID() const = 0;
    virtual void ReportScore(DoneCallback callback) const = 0;
};

/// A table of scores, and which part of it to load.
class SocialLeaderboard {
public:
    struct Range {
        int from = 1;
        int count = 10;
    };

    std::string id;
    std::string title;
    Range range;
    TimeScope timeScope = TimeScope::Week;

    virtual ~SocialLeaderboard() = default;
    virtual UserScope userScope() const = 0;
    virtual bool loading() const = 0;
    virtual void LoadScores(DoneCallback callback) = 0;
};

/// A goal, and how near the player is to it.
class SocialAchievement {
public:
    std::string id;
    std::string title;

    virtual ~SocialAchievement() = default;
    /// From 0 to 1.
    virtual double percentCompleted() const = 0;
    virtual bool completed() const = 0;
    virtual void ReportProgress(DoneCallback callback) const = 0;
};

/// One provider.
class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;
    virtual std::shared_ptr<SocialUser> player() const = 0;
    virtual void Authenticate(SocialUser& user, DoneCallback callback) = 0;
    virtual void LoadFriends(SocialUser& user, DoneCallback callback) = 0;
    virtual void LoadScores(SocialLeaderboard& board, DoneCallback callback) = 0;
    virtual bool GetLoading(const SocialLeaderboard& board) const = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, DoneCallback callback) = 0;
    /// `progress` runs from 0 to 1.
    virtual void ReportProgress(const std::string& achievement, double progress, DoneCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// Which provider is the active one: `Service<Social>()`.
struct Social {
    /// Null, or a platform that lasts as long as the world.
    SocialPlatform* active = nullptr;
};

}  // namespace reef
