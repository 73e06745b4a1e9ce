#pragma once

#include <string>
#include <vector>

#include "backend/protocol.h"

namespace reef::backend {

/// Who is signed in, and whether a request comes from a client that has the key. Nothing here is stored.
class Sessions {
public:
    Sessions();

    const std::string& secretKey() const { return key; }

    /// Opens a session and returns its token. When there are as many as the server keeps, the one used longest ago
    /// gives way, unless it was used lately: then the new one is refused.
    std::string Begin(AccountId account, std::int64_t time);
    void End(const Request& request);
    /// Ends the sessions of an account, but for the one with the given token.
    void EndAll(AccountId account, const std::string& keptToken);

    /// Refuses a request that is not signed with the key.
    void CheckSignature(const Request& request) const;
    /// The account that a request acts for, whose session it counts as a use. Refuses one without a running session.
    AccountId SignedIn(const Request& request);

private:
    struct Session {
        AccountId account;
        std::string token;
        std::int64_t lastUsed;  // seconds since 1970
    };

    std::string key;
    std::vector<Session> sessions;
};

}  // namespace reef::backend
