#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "backend/accounts.h"
#include "backend/community.h"
#include "backend/protocol.h"
#include "backend/standings.h"

namespace reef::backend {

/// The account server's scripts: hands each signed request to the action that it names.
class Scripts {
public:
    Scripts(Database& database, Sessions& sessions, const ServerOptions& options);

    /// The JSON text of the reply; whatever is refused or unknown gets a failure that says why.
    std::string Answer(const std::string& script, const Request& request);

private:
    template <class Owner>
    void Add(const char* script, const char* action, Owner& owner, Json (Owner::*answer)(const Request&));

    /// The failure that tells the player of damaged data or of trouble with the disk; none for other faults.
    std::optional<Json> Fault(const std::string& where, const std::exception& failure) const;

    Sessions& sessions;
    std::function<void(const std::string&)> log;
    Accounts accounts;
    Community community;
    Standings standings;
    std::map<std::pair<std::string, std::string>, std::function<Json(const Request&)>> actions;
};

}  // namespace reef::backend
