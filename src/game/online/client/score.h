#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "game/online/client/profile.h"

namespace reef {

/// One row of a leaderboard.
class Score : public SocialScore {
public:
    double valueDouble = 0;
    /// The server sends none.
    DateTime date;
    /// Every row that was loaded has one.
    std::shared_ptr<Profile> user;

    Score(std::string leaderboardID, int rank, std::shared_ptr<Profile> user, double score);

    /// Without its fraction.
    std::int64_t value() const override;
    void SetValue(std::int64_t value) { valueDouble = static_cast<double>(value); }
    float valueFloat() const { return static_cast<float>(valueDouble); }
    std::string formattedValue() const override;
    std::string userID() const override { return user ? user->id() : ""; }

    void ReportScore(DoneCallback callback) const override;
};

}  // namespace reef
