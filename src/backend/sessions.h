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

    /// Opens a session and returns its token.
    std::string Begin(AccountId account);
    void End(const Request& request);
    /// Ends the sessions of an account, but for the one with the given token.
    void EndAll(AccountId account, const std::string& keptToken);

    /// Refuses a request that is not signed with the key.
    void CheckSignature(const Request& request) const;
    /// The account that a request acts for. Refuses one without a running session.
    AccountId SignedIn(const Request& request) const;

private:
    struct Session {
        AccountId account;
        std::string token;
    };

    std::string key;
    std::vector<Session> sessions;  // oldest first
};

}  // namespace reef::backend
