#include "backend/accounts.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "backend/database.h"
#include "backend/secrets.h"
#include "backend/sessions.h"
#include "backend/storage.h"
#include "rules/password.h"
#include "rules/shown_name.h"

namespace reef::backend {
namespace {

constexpr AccountId kNobody = 0;
constexpr AccountId kGuest = 1;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kDigestLength = 32;
// Where the game keeps the name that it shows on the board, in an account's custom data.
constexpr char kScreenNameKey[] = "screenName";
// Where the game keeps the player's credits, which it counts in a 32-bit number.
constexpr char kCreditsKey[] = "Coins";
constexpr std::int64_t kMaxCredits = std::numeric_limits<std::int32_t>::max();

AccountId NotTheGuest(AccountId account) {
    if (account == kGuest) throw Refusal("The guest account cannot be changed");
    return account;
}

/// The custom data of a request, refused when it holds credits that the game could not have.
std::string CustomData(const Request& request) {
    std::string customData = request.Object("CustomData");
    const Json credits = Json::parse(customData).value(kCreditsKey, Json(0));
    const bool isWhole = credits.is_number_integer() || credits.is_number_unsigned();
    if (!isWhole || credits.get<std::int64_t>() < 0 || credits.get<std::int64_t>() > kMaxCredits) {
        throw Refusal(fmt::format("Credits are a whole number from 0 to {}", kMaxCredits));
    }
    return customData;
}

// The server sees only a password's digest, in which each letter outside ASCII is a "?". A digest of question marks
// alone lets in every password of its length in such letters, so it is refused; one that mixes them with others
// cannot be told from its digest, and the game's forms refuse it before it is sent.
bool IsOfLostLettersAlone(const std::string& digest) {
    static const auto digests = [] {
        std::array<std::string, kMaxPasswordCharacters> all;
        for (std::size_t length = 1; length <= all.size(); ++length)
            all[length - 1] = PasswordDigest(std::string(length, '?'));
        return all;
    }();
    return std::ranges::find(digests, digest) != digests.end();
}

std::string NewPasswordDigest(const Request& request) {
    std::string digest = request.Text("Password");
    if (digest.size() != kDigestLength) throw Refusal("A password is required");
    if (IsOfLostLettersAlone(digest))
        throw Refusal("A password cannot be made only of question marks or of letters other than A to Z");
    return digest;
}

}  // namespace

Accounts::Accounts(Database& database, Sessions& sessions, const ServerOptions& options)
    : database(database),
      sessions(sessions),
      resetCodes(options.dataFolder),
      guestDigest(PasswordDigest(options.guestPassword)),
      log(options.log) {}

Json Accounts::Create(const Request& request) {
    const std::string name = FreeName(request, kNobody);
    database.Run("INSERT INTO accounts (name, password_hash, email, custom_data) VALUES (?, ?, ?, ?)", name,
                 HashForStorage(NewPasswordDigest(request)), request.Text("Email", kMaxEmailBytes),
                 CustomData(request));
    return Success(ToText(OwnRecord(database.lastInsertedId())));
}

Json Accounts::Login(const Request& request) {
    const std::string name = request.Text("Username");
    AccountId account = kNobody;
    try {
        account = database.Number("SELECT id FROM accounts WHERE name = ?", name);
        if (!HasPassword(account, request.Text("Password"))) throw Refusal("Wrong user name or password");
        // Read first, so that nothing is written to an account whose data turns out to be damaged.
        Json record = OwnRecord(account);
        MarkSeen(account, request);
        record["LastSeen"] = DateText(request.time);
        record["GUID"] = sessions.Begin(account, request.time);
        return Success(ToText(record));
    } catch (const SQLite::Exception& failure) {
        if (!IsDamage(failure)) throw;
        const std::string row = account == kNobody ? "not found yet" : "row " + std::to_string(account);
        throw DamagedRecord(fmt::format("the account \"{}\" ({}) cannot be read: {}", name, row, failure.what()));
    }
}

Json Accounts::Logout(const Request& request) {
    MarkSeen(Reader(request), request);
    sessions.End(request);
    return Success();
}

Json Accounts::Ping(const Request& request) {
    if (request.Has("UID")) MarkSeen(Reader(request), request);
    return Success();
}

Json Accounts::Update(const Request& request) {
    const AccountId account = Writer(request);
    if (request.Number("Id") != account) throw Refusal("You can only change your own account");

    const std::string customData = CustomData(request);
    RefuseHiddenScreenName(account, customData);
    database.Run("UPDATE accounts SET name = ?, email = coalesce(nullif(?, ''), email), custom_data = ? WHERE id = ?",
                 FreeName(request, account), request.Text("Email", kMaxEmailBytes), customData, account);
    return Success(ToText(OwnRecord(account)));
}

Json Accounts::ResetPassword(const Request& request) {
    const AccountId account = NotTheGuest(Addressee(request));
    resetCodes.Issue(account, PublicRecord(account)["Username"], request.time);
    return Success("A reset code was written to the game's data folder");
}

Json Accounts::ChangePassword(const Request& request) {
    const std::string digest = NewPasswordDigest(request);
    const bool byCode = request.Has("Id") || request.Has("Username");
    const AccountId account = byCode ? NotTheGuest(Addressee(request)) : Writer(request);
    if (byCode) resetCodes.Redeem(account, request.Text("Code"), request.time);

    database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", HashForStorage(digest), account);
    // Whatever led into the account before ends with the old password.
    resetCodes.Withdraw(account);
    sessions.EndAll(account, request.Text("UGUID"));
    return Success(ToText(OwnRecord(account)));
}

AccountId Accounts::Reader(const Request& request) const { return sessions.SignedIn(request); }

AccountId Accounts::Writer(const Request& request) const { return NotTheGuest(Reader(request)); }

AccountId Accounts::Addressee(const Request& request) const {
    if (!request.Has("Id")) return Named(request.Text("Username"));
    const AccountId account = database.Number("SELECT id FROM accounts WHERE id = ?", request.Number("Id"));
    if (account == kNobody) throw Refusal("User not found");
    return account;
}

AccountId Accounts::Named(const std::string& name) const {
    const AccountId account = database.Number("SELECT id FROM accounts WHERE name = ?", name);
    if (account == kNobody) throw Refusal("User not found");
    return account;
}

bool Accounts::IsTaken(const std::string& name, AccountId asker) const {
    return database.Number("SELECT count(*) FROM accounts WHERE name = ? AND id != ?", name, asker) > 0;
}

bool Accounts::IsFreeLabel(const std::string& name) const { return IsShownName(name) && !IsTaken(name, kNobody); }

Json Accounts::PublicRecord(AccountId account) const {
    auto row = database.Query("SELECT name, last_seen FROM accounts WHERE id = ?", account);
    row.executeStep();
    const std::int64_t lastSeen = row.getColumn(1).getInt64();
    return {{"Id", account},
            {"Username", row.getColumn(0).getString()},
            {"LastSeen", lastSeen > 0 ? DateText(lastSeen) : ""}};
}

Json Accounts::OwnRecord(AccountId account) const {
    auto row = database.Query("SELECT email, custom_data FROM accounts WHERE id = ?", account);
    row.executeStep();
    Json record = PublicRecord(account);
    record["Email"] = row.getColumn(0).getString();
    record["CustomData"] = Json::parse(row.getColumn(1).getString(), nullptr, /*allow_exceptions=*/false);
    if (!record["CustomData"].is_object()) {
        throw DamagedRecord(fmt::format("the custom data of the account \"{}\" (row {}) is not a JSON object",
                                        record["Username"].get<std::string>(), account));
    }
    record["Platforms"] = Json::array();
    return record;
}

std::string Accounts::FreeName(const Request& request, AccountId asker) const {
    std::string name = request.Text("Username", kMaxShownNameBytes);
    if (!IsShownName(name)) throw Refusal("A user name cannot be empty, hold a comma, or begin or end with a space");
    if (IsTaken(name, asker)) throw Refusal("That user name is taken");
    return name;
}

// The board would show the account's own name in place of a screen name that passes for another account's, so a
// new one of those is refused with the reason. An unchanged one is let through: every save sends it again, and the
// other account may have been registered after it was chosen.
void Accounts::RefuseHiddenScreenName(AccountId account, const std::string& customData) const {
    const Json wanted = Json::parse(customData).value(kScreenNameKey, Json());
    if (!wanted.is_string() || !IsTaken(wanted.get<std::string>(), account)) return;
    auto row =
        database.Query("SELECT CASE WHEN json_valid(custom_data) THEN custom_data ->> ? END FROM accounts WHERE id = ?",
                       kScreenNameKey, account);
    if (row.executeStep() && row.getColumn(0).getString() == wanted.get<std::string>()) return;
    throw Refusal("That screen name is another player's user name");
}

bool Accounts::HasPassword(AccountId account, const std::string& digest) const {
    // The guest's password is a setting that every client knows, so it is not stored.
    if (account == kGuest) return SameSecret(digest, guestDigest);
    auto row = database.Query("SELECT password_hash FROM accounts WHERE id = ?", account);
    return row.executeStep() && MatchesStoredHash(digest, row.getColumn(0).getString());
}

// Only a presence: a disk that is full must not end the session, and with it the saves that would follow once there
// is space again.
void Accounts::MarkSeen(AccountId account, const Request& request) {
    try {
        database.Run("UPDATE accounts SET last_seen = ? WHERE id = ?", request.time, account);
    } catch (const std::exception& failure) {
        const StorageFault fault = FaultOf(failure);
        if (fault == StorageFault::None || fault == StorageFault::Damaged) throw;
        if (log) log(fmt::format("the account {} could not be marked as seen: {}", account, failure.what()));
    }
}

}  // namespace reef::backend
