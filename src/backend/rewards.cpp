#include "backend/rewards.h"

#include "backend/database.h"

namespace reef::backend {
namespace {

constexpr int kIntervalSeconds = 20;
constexpr int kPointsPerSecond = 10;

}  // namespace

std::string Rewards::Config() const {
    return ToText({{"Interval", kIntervalSeconds},
                   {"UpdateInterval", 60},
                   {"Secondsvaluepoints", kPointsPerSecond},
                   {"MinInputEventsPerInterval", 5},
                   {"EnableCachedOutput", false},
                   {"Disabled", false}});
}

std::string Rewards::Points(const Request& request) {
    return std::to_string(database.Number("SELECT points FROM rewards WHERE account = ?", request.Number("userid")));
}

std::string Rewards::NewTimestep(const Request& request) {
    const AccountId account = request.Number("userid");
    const std::int64_t points = request.Number("interval", 1, kIntervalSeconds) * kPointsPerSecond;
    // Clients also report while nobody is signed in.
    if (account > 0) {
        // A row for an account that does not exist yet would be inherited by the one that gets its id.
        if (database.Number("SELECT count(*) FROM accounts WHERE id = ?", account) == 0) {
            throw Refusal("User not found");
        }
        database.Run("INSERT INTO rewards VALUES (?1, ?2) ON CONFLICT DO UPDATE SET points = points + ?2", account,
                     points);
    }
    return "OK";
}

}  // namespace reef::backend
