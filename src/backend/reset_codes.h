#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "backend/protocol.h"

namespace reef::backend {

/// The password reset codes that are still good. Each is delivered as a file, in place of an e-mail.
class ResetCodes {
public:
    explicit ResetCodes(std::filesystem::path folder) : folder(std::move(folder)) {}
    ~ResetCodes();

    /// Delivers a new code, which replaces the account's earlier one.
    void Issue(AccountId account, const std::string& name, std::int64_t now);
    /// Uses up the account's code. Refuses a wrong or expired one.
    void Redeem(AccountId account, std::string guess, std::int64_t now);
    /// Ends the account's code, if it has one.
    void Withdraw(AccountId account);

private:
    struct Code {
        std::string text;
        std::int64_t expiry;
        int triesLeft;
    };

    std::filesystem::path FileOf(AccountId account) const;

    std::filesystem::path folder;
    std::map<AccountId, Code> codes;
};

}  // namespace reef::backend
