#pragma once

#include <functional>
#include <string>

#include "backend/local_server.h"
#include "backend/protocol.h"
#include "backend/reset_codes.h"

namespace reef::backend {

class Database;
class Sessions;

/// The accounts: creating them, signing in and out, saving and passwords.
class Accounts {
public:
    Accounts(Database& database, Sessions& sessions, const ServerOptions& options);

    Json Create(const Request& request);
    Json Login(const Request& request);
    Json Logout(const Request& request);
    Json Ping(const Request& request);
    Json Update(const Request& request);
    Json ResetPassword(const Request& request);
    Json ChangePassword(const Request& request);

    /// The account that a request may read.
    AccountId Reader(const Request& request) const;
    /// The account that a request may change, which is never the guest's.
    AccountId Writer(const Request& request) const;
    /// The account that a request's "Id" or "Username" names. Refuses an unknown one.
    AccountId Addressee(const Request& request) const;
    /// Refuses an unknown name.
    AccountId Named(const std::string& name) const;
    /// Whether a name is fit to be shown, and would not pass for any account's.
    bool IsFreeLabel(const std::string& name) const;
    /// What anybody may know of an account.
    Json PublicRecord(AccountId account) const;

private:
    Json OwnRecord(AccountId account) const;
    /// Whether a name belongs to another account than the given one.
    bool IsTaken(const std::string& name, AccountId asker) const;
    std::string FreeName(const Request& request, AccountId asker) const;
    void RefuseHiddenScreenName(AccountId account, const std::string& customData) const;
    bool HasPassword(AccountId account, const std::string& digest) const;
    void MarkSeen(AccountId account, const Request& request);

    Database& database;
    Sessions& sessions;
    ResetCodes resetCodes;
    std::string guestDigest;
    std::function<void(const std::string&)> log;
};

}  // namespace reef::backend
