#pragma once

#include "backend/protocol.h"

namespace reef::backend {

class Accounts;
class Database;

/// What players have to do with each other: contacts, mail and the news.
class Community {
public:
    Community(Database& database, const Accounts& accounts) : database(database), accounts(accounts) {}

    Json ListContacts(const Request& request);
    Json SaveContact(const Request& request);
    Json DeleteContact(const Request& request);
    Json ListMail(const Request& request);
    Json SendMail(const Request& request);
    Json ListNews(const Request& request);

private:
    Database& database;
    const Accounts& accounts;
};

}  // namespace reef::backend
