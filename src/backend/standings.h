/*
 * Handles the requests that post and list scores and achievement progress, with the database and
 * accounts it is given.
 */
#pragma once

#include "backend/protocol.h"

namespace reef::backend {

class Accounts;
class Database;

/// How far players have come: leaderboards and achievements.
class Standings {
public:
    Standings(Database& database, const Accounts& accounts) : database(database), accounts(accounts) {}

    Json PostScore(const Request& request);
    Json Highscores(const Request& request);
    Json ListAchievements(const Request& request);
    Json PostProgress(const Request& request);

private:
    // Neither is owned: both must outlive this object.
    Database& database;
    const Accounts& accounts;
};

}  // namespace reef::backend
