#pragma once

#include <memory>
#include <string>

#include "game/online/client/user.h"

namespace reef {

/// A named group of accounts, which mail can address. Make one with `std::make_shared`: its calls keep it alive.
class UserGroup : public std::enable_shared_from_this<UserGroup> {
public:
    using List = SharedList<UserGroup>;

    std::int64_t id = 0;
    std::string name;
    std::int64_t idOwner = 0;
    std::shared_ptr<User> owner;
    Json customData = Json::Object();
    User::List users;

    /// The groups that a user owns, or is a member of: by id, or by name when the id is below 1.
    static void LoadByOwner(std::int64_t idOwner, const std::string& userName, PageCallback<List> callback);
    static void LoadByMember(std::int64_t idMember, const std::string& userName, PageCallback<List> callback);

    void Save(ResultCallback callback);
    void Delete(ResultCallback callback) const;
    /// For the local user; both fail at once when it is not authenticated.
    void Join(ResultCallback callback) const { ChangeMembership("join", std::move(callback)); }
    void Leave(ResultCallback callback) const { ChangeMembership("leave", std::move(callback)); }

    void FromJson(std::string_view text) { FromHashtable(Json::Parse(text)); }
    void FromHashtable(const Json& table);

private:
    void ChangeMembership(const char* action, ResultCallback callback) const;
};

}  // namespace reef
