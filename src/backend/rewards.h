#pragma once

#include <string>

#include "backend/protocol.h"

namespace reef::backend {

class Database;

/// The leaderboard that ranks the members of the rewards programme by their points.
inline constexpr std::int64_t kRewardsBoard = 100;

/// The rewards programme: points for the play time that clients report. Its replies are plain text.
class Rewards {
public:
    explicit Rewards(Database& database) : database(database) {}

    std::string Config() const;
    std::string Points(const Request& request);
    std::string NewTimestep(const Request& request);

private:
    Database& database;
};

}  // namespace reef::backend
