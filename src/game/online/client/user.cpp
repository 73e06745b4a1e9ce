#include "game/online/client/user.h"

#include <array>

#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"

namespace reef {
namespace {

constexpr char kUsers[] = "users.php";
constexpr char kContacts[] = "contacts.php";

ScriptCall AccountCall(std::string action, const char* script = kUsers) {
    ValtorManager::RequireInitialized();
    return {script, std::move(action)};
}

ScriptCall BareCall(std::string action) {
    ValtorManager::RequireInitialized();
    return {kUsers, std::move(action), WebForm()};
}

/// Empty when no filter has a key.
std::string FilterText(const User::Filters& filters) {
    constexpr std::array kSymbols{"=", "!", "%", ">", ">=", "<", "<="};
    Json::Array conditions;
    for (const SearchCustomData& filter : filters) {
        if (filter.key.empty()) continue;
        conditions.push_back(Json::Object{
            {"key", filter.key}, {"value", filter.value}, {"op", kSymbols.at(static_cast<int>(filter.op))}});
    }
    return conditions.empty() ? "" : Json(conditions).Dump();
}

void SendLoad(ScriptCall& call, Callback<const User::List&> callback) {
    call.Send([callback = std::move(callback)](const Reply& reply) {
        callback(ReadSharedList<User>(reply.payload().elements()));
    });
}

Callback<const User::List&> FirstOnly(Callback<std::shared_ptr<User>> callback) {
    return Callback<const User::List&>::Unowned(
        [callback = std::move(callback)](const User::List& users) { callback(users.empty() ? nullptr : users[0]); });
}

/// A password change hands on the server's message even when it succeeds.
void ReportPasswordChange(const Reply& reply, const ResultCallback& callback) {
    callback(reply.succeeded(), reply.succeeded() ? reply.json["message"].ToText() : reply.error());
}

}  // namespace

void User::FromUser(const User& source) {
    FromHashtable(Json::Object{{"Id", source.idLong},
                               {"Username", source.userName},
                               {"GUID", source.sessionToken.empty() ? Json() : Json(source.sessionToken)},
                               {"LastSeen", source.lastSeen ? Json(source.lastSeen->ToString()) : Json()},
                               {"Email", source.email.empty() ? Json() : Json(source.email)},
                               {"CustomData", source.customData}});
}

void User::Authenticate(const std::string& password, ResultCallback callback) {
    SendLogin(BareCall("login").Add("Username", userName).AddPassword(password), {shared_from_this()},
              std::move(callback));
}

void User::Authenticate(DoneCallback callback) {
    Authenticate(password, ResultCallback::Unowned([callback = std::move(callback)](bool success, const std::string&) {
                     callback(success);
                 }));
}

void User::LinkAccount(const std::string& userName, const std::string& password, ResultCallback callback) {
    RequireLocalUser();
    SendLogin(AccountCall("link_account").Add("Username", userName).AddPassword(password), {shared_from_this()},
              std::move(callback));
}

void User::LinkPlatform(const std::string& platformKey, const std::string& platformId, ResultCallback callback) {
    RequireLocalUser();
    SendLogin(AccountCall("link_platform").Add("PlatformKey", platformKey).Add("PlatformId", platformId),
              {shared_from_this()}, std::move(callback));
}

void User::Update(ResultCallback callback) {
    ScriptCall call = idLong > 0 ? AccountCall("update").Add("Id", idLong) : BareCall("create").AddPassword(password);
    call.Add("Username", userName).AddUnlessEmpty("Email", email).Add("CustomData", customData.Dump()).InOrder();
    call.Send([self = shared_from_this(), saves = ++savesSent, callback = std::move(callback)](const Reply& reply) {
        self->Refill(reply, saves);
        callback(reply.succeeded(), reply.error());
    });
}

void User::Delete(const std::string& userName, const std::string& password, ResultCallback callback) {
    AccountCall("delete").Add("Username", userName).AddPassword(password).InOrder().SendForResult(std::move(callback));
}

void User::ChangePassword(const std::string& newPassword, ResultCallback callback) {
    AccountCall("change_pwd")
        .AddPassword(newPassword)
        .InOrder()
        .Send([self = shared_from_this(), saves = savesSent, callback = std::move(callback)](const Reply& reply) {
            self->Refill(reply, saves);
            ReportPasswordChange(reply, callback);
        });
}

void User::ChangePassword(std::int64_t id, const std::string& userName, const std::string& resetCode,
                          const std::string& newPassword, ResultCallback callback) {
    ScriptCall call = AccountCall("change_pwd").AddPassword(newPassword).InOrder();
    const std::shared_ptr<User> local = ValtorManager::localUser();
    const bool isOwn = local->authenticated() && (id > 0 ? id == local->idLong : userName == local->userName);
    if (!isOwn) {
        // Always one of the two: a form that names nobody would change the signed-in user's password.
        (id > 0 ? call.Add("Id", id) : call.Add("Username", userName)).Add("Code", resetCode);
    }
    call.Send([callback = std::move(callback)](const Reply& reply) { ReportPasswordChange(reply, callback); });
}

void User::Load(const std::vector<std::int64_t>& ids, Callback<const List&> callback) {
    SendLoad(AccountCall("load").Add("Ids", ids), std::move(callback));
}

void User::Load(const std::vector<std::string>& userNames, Callback<const List&> callback) {
    SendLoad(AccountCall("load").Add("Usernames", userNames), std::move(callback));
}

void User::Load(std::int64_t id, Callback<std::shared_ptr<User>> callback) {
    Load(std::vector{id}, FirstOnly(std::move(callback)));
}

void User::Load(const std::string& userName, Callback<std::shared_ptr<User>> callback) {
    Load(std::vector{userName}, FirstOnly(std::move(callback)));
}

void User::Load(const List& updateUsers, DoneCallback callback) {
    if (updateUsers.empty()) return callback(true);

    std::vector<std::int64_t> ids;
    for (const std::shared_ptr<User>& user : updateUsers) ids.push_back(user->idLong);
    Load(ids, Callback<const List&>::Unowned([updateUsers, callback = std::move(callback)](const List& loaded) {
             for (const std::shared_ptr<User>& source : loaded) {
                 for (const std::shared_ptr<User>& user : updateUsers) {
                     if (user->idLong == source->idLong) user->FromUser(*source);
                 }
             }
             callback(!loaded.empty());
         }));
}

void User::Exists(const std::string& userName, const std::string& email, ResultCallback callback) {
    AccountCall("exists")
        .AddUnlessEmpty("Username", userName)
        .AddUnlessEmpty("Email", email)
        .Send([callback = std::move(callback)](const Reply& reply) {
            callback(reply.succeeded() && reply.json["message"].ToBool().value_or(false), reply.error());
        });
}

void User::AddContact(const std::string& otherUsername, eContactType contactType, ResultCallback callback) {
    ChangeContact(0, otherUsername, contactType, std::move(callback));
}

void User::AddContact(const Profile& otherUser, eContactType contactType, ResultCallback callback) {
    ChangeContact(otherUser.idLong, otherUser.userName, contactType, std::move(callback));
}

void User::RemoveContact(const std::string& otherUsername, ResultCallback callback) {
    ChangeContact(0, otherUsername, std::nullopt, std::move(callback));
}

void User::RemoveContact(const Profile& otherUser, ResultCallback callback) {
    ChangeContact(otherUser.idLong, otherUser.userName, std::nullopt, std::move(callback));
}

void User::RequestCode(std::int64_t id, const std::string& userName, ResultCallback callback) {
    AccountCall("reset_pwd").AddUser(id, userName).SendForResult(std::move(callback));
}

ScriptCall User::SearchCall(const std::string& username, const std::string& email, const Filters& customData,
                            bool isOnline, int pageNumber, int limit) {
    return AccountCall("search")
        .Add("Limit", limit)
        .Add("Page", pageNumber)
        .AddFlag("Online", isOnline)
        .AddUnlessEmpty("Username", username)
        .AddUnlessEmpty("Email", email)
        .AddUnlessEmpty("CustomData", FilterText(customData));
}

ScriptCall User::RandomCall(const Filters& customData, int count) {
    return AccountCall("random").AddUnlessEmpty("CustomData", FilterText(customData)).Add("Count", count);
}

void User::RequireLocalUser() const {
    ValtorManager::RequireInitialized();
    if (ValtorManager::localUser()->idLong != idLong) throw ExceptionOnlyLocalUser();
}

void User::Refill(const Reply& reply, int savesThen) {
    Json record = reply.payload();
    if (savesThen != savesSent) {
        // A later save is on its way. Going back to these values would let the save after that one undo it.
        for (const char* key : {"Username", "Email", "CustomData"}) record.Remove(key);
    }
    if (record.isObject()) FromHashtable(record);
}

void User::AuthenticatePlatformAs(std::shared_ptr<User> twin, const std::string& platformKey,
                                  const std::string& platformId, ResultCallback callback) {
    SendLogin(BareCall("login_platform").Add("PlatformKey", platformKey).Add("PlatformId", platformId),
              {shared_from_this(), std::move(twin)}, std::move(callback));
}

void User::SendLogin(ScriptCall& call, List users, ResultCallback callback) {
    // Ahead of the last session's save it would bring back older credits, which the next save would then store.
    call.AfterWrites().Send([users = std::move(users), callback = std::move(callback)](const Reply& reply) {
        const Json record = reply.payload();
        // A success may come without a record, but one with a broken record signs nobody in, and says so.
        if (!record.isObject()) return callback(reply.succeeded() && !reply.json.Has("message"), reply.error());

        for (const std::shared_ptr<User>& user : users) {
            user->authenticated_ = true;
            user->FromHashtable(record);
            ValtorManager::platform().SetLocalUser(user);
        }
        callback(true, "");
    });
}

void User::LoadContacts(eContactType contactType, DoneCallback callback,
                        SharedList<Profile> (*read)(const Json::Array&)) {
    ScriptCall call = AccountCall("list", kContacts).Add("Id", idLong).Add("State", static_cast<int>(contactType));
    contacts(contactType).clear();
    call.Send([self = shared_from_this(), contactType, read, callback = std::move(callback)](const Reply& reply) {
        self->contacts(contactType) = read(reply.results());
        callback(reply.isList());
    });
}

void User::ChangeContact(std::int64_t id, const std::string& name, std::optional<eContactType> contactType,
                         ResultCallback callback) {
    RequireLocalUser();
    if (id <= 0 && name.empty()) return callback(false, "No user");

    ScriptCall call = AccountCall(contactType ? "save" : "delete", kContacts).AddUser(id, name);
    if (contactType) call.Add("State", static_cast<int>(*contactType));
    call.SendForResult(std::move(callback));
}

SharedList<Profile>& User::contacts(eContactType contactType) {
    if (contactType == eContactType::Friend) return friends;
    return contactType == eContactType::Request ? requests : ignored;
}

}  // namespace reef
