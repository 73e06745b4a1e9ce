#include "backend/reset_codes.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "backend/private_file.h"
#include "backend/secrets.h"

namespace reef::backend {
namespace {

constexpr int kLifeMinutes = 15;
constexpr int kTries = 5;

}  // namespace

ResetCodes::~ResetCodes() {
    while (!codes.empty()) Withdraw(codes.begin()->first);
}

void ResetCodes::Issue(AccountId account, const std::string& name, std::int64_t now) {
    if (folder.empty()) throw Refusal("There is no data folder to deliver a code to");
    Withdraw(account);

    const Code code{.text = RandomCode(), .expiry = now + kLifeMinutes * 60, .triesLeft = kTries};
    CreatePrivateFile(FileOf(account),
                      fmt::format("{}\n\nThis code resets the password of {}. It works once, within {} minutes, while "
                                  "the game keeps running.\n",
                                  code.text, name, kLifeMinutes));
    codes[account] = code;
}

void ResetCodes::Redeem(AccountId account, std::string guess, std::int64_t now) {
    const Refusal refusal("The code is wrong or has expired");
    const auto found = codes.find(account);
    if (found == codes.end()) throw refusal;

    std::erase(guess, ' ');
    std::ranges::transform(guess, guess.begin(), [](unsigned char letter) { return std::toupper(letter); });
    Code& code = found->second;
    const bool expired = now >= code.expiry;
    const bool accepted = !expired && SameSecret(guess, code.text);
    if (accepted || expired || --code.triesLeft == 0) Withdraw(account);
    if (!accepted) throw refusal;
}

std::filesystem::path ResetCodes::FileOf(AccountId account) const {
    return folder / fmt::format("reset-code-{}.txt", account);
}

void ResetCodes::Withdraw(AccountId account) {
    std::error_code ignored;
    std::filesystem::remove(FileOf(account), ignored);
    codes.erase(account);
}

}  // namespace reef::backend
