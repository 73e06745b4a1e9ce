#include "backend/sessions.h"

#include <algorithm>

#include "backend/secrets.h"

namespace reef::backend {
namespace {

constexpr std::size_t kMaxSessions = 256;
// A session in use pings every half minute; one that was used within this many seconds belongs to somebody playing.
constexpr std::int64_t kRecentSeconds = 10 * 60;

}  // namespace

Sessions::Sessions() : key(RandomToken()) {}

std::string Sessions::Begin(AccountId account, std::int64_t time) {
    if (sessions.size() == kMaxSessions) {
        const auto idlest = std::ranges::min_element(sessions, {}, &Session::lastUsed);
        if (idlest->lastUsed > time - kRecentSeconds) {
            throw Refusal("Too many players are signed in at the moment; try again in a few minutes");
        }
        sessions.erase(idlest);
    }
    sessions.push_back({account, RandomToken(), time});
    return sessions.back().token;
}

void Sessions::End(const Request& request) {
    std::erase_if(sessions, [&](const Session& session) { return SameSecret(session.token, request.Text("UGUID")); });
}

void Sessions::EndAll(AccountId account, const std::string& keptToken) {
    std::erase_if(sessions,
                  [&](const Session& session) { return session.account == account && session.token != keptToken; });
}

void Sessions::CheckSignature(const Request& request) const {
    const auto isSignedWith = [&](const std::string& token) {
        return SameSecret(request.Text("sig_crc"), Signature(request.Text("sig_time"), token, key));
    };
    if (isSignedWith(request.Text("UGUID"))) return;

    // A client that is signed in mixes its token into the signature even of a form that does not carry it.
    if (!request.Has("UGUID") && std::ranges::any_of(sessions, isSignedWith, &Session::token)) return;
    throw Refusal("Invalid signature");
}

AccountId Sessions::SignedIn(const Request& request) {
    for (Session& session : sessions) {
        const bool isOwner = request.Text("UID") == std::to_string(session.account);
        if (isOwner && SameSecret(session.token, request.Text("UGUID"))) {
            session.lastUsed = std::max(session.lastUsed, request.time);
            return session.account;
        }
    }
    throw Refusal("You are not signed in");
}

}  // namespace reef::backend
