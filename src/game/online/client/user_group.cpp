/*
 * Sends the operations on groups to one server script and reads the replies back into `UserGroup`
 * objects. Both list calls share LoadGroups and differ only in a word that becomes part of the
 * parameter's name. Save, Delete and the membership calls are sent with InOrder, while the lists
 * are not. Only Save writes the reply back into the group it was called on.
 */
#include "game/online/client/user_group.h"

#include "game/online/client/valtor_manager.h"

namespace reef {
namespace {

constexpr char kGroupsScript[] = "groups.php";

// An id above 0 wins, and the name is then not sent. With the role "Owner", id 7 sends IdOwner=7,
// while id 0 sends UsernameOwner with the name.
void LoadGroups(const std::string& role, std::int64_t id, const std::string& userName,
                PageCallback<UserGroup::List> callback) {
    ScriptCall call(kGroupsScript, "list");
    (id > 0 ? call.Add("Id" + role, id) : call.Add("Username" + role, userName))
        .Send([callback = std::move(callback)](const Reply& reply) {
            callback(ReadSharedList<UserGroup>(reply.pagedResults()), reply.total(), reply.pages(), reply.error());
        });
}

}  // namespace

void UserGroup::LoadByOwner(std::int64_t idOwner, const std::string& userName, PageCallback<List> callback) {
    LoadGroups("Owner", idOwner, userName, std::move(callback));
}

void UserGroup::LoadByMember(std::int64_t idMember, const std::string& userName, PageCallback<List> callback) {
    LoadGroups("Member", idMember, userName, std::move(callback));
}

void UserGroup::Save(ResultCallback callback) {
    std::vector<std::int64_t> ids;
    std::vector<std::string> names;
    // Each member is sent once, by id if it has one and otherwise by name: ids 5, 0 (named "ann")
    // and 9 give IdUsers 5, 9 and Usernames "ann".
    for (const std::shared_ptr<User>& user : users) {
        if (user->idLong > 0) {
            ids.push_back(user->idLong);
        } else {
            names.push_back(user->userName);
        }
    }
    ScriptCall call(kGroupsScript, "save");
    call.Add("Id", id).Add("Name", name).Add("CustomData", customData.Dump());
    if (!ids.empty()) call.Add("IdUsers", ids);
    if (!names.empty()) call.Add("Usernames", names);
    // Holding `self` keeps the group alive until the reply. The group is filled before the
    // callback runs, so the callback can already read what the server sent back.
    call.InOrder().Send([self = shared_from_this(), callback = std::move(callback)](const Reply& reply) {
        self->FromHashtable(reply.payload());
        callback(reply.succeeded(), reply.error());
    });
}

void UserGroup::Delete(ResultCallback callback) const {
    ScriptCall(kGroupsScript, "delete").Add("Id", id).InOrder().SendForResult(std::move(callback));
}

// A record may be partial: without its key, the owner, the custom data or the member list stays as
// it was. A list that is present replaces `users` as a whole.
void UserGroup::FromHashtable(const Json& table) {
    ReadField(table["Id"], id);
    ReadField(table["Name"], name);
    ReadField(table["IdOwner"], idOwner);
    if (table.Has("OwnerAI")) owner = ReadShared<User>(table["OwnerAI"]);
    if (table.Has("CustomData")) customData = table["CustomData"].Decoded().members();
    if (table.Has("Users")) users = ReadSharedList<User>(table["Users"].Decoded().elements());
}

// Without a signed-in user the callback runs before this returns. The call leaves `users` as it
// is, whatever the server answers.
void UserGroup::ChangeMembership(const char* action, ResultCallback callback) const {
    if (!ValtorManager::localUser()->authenticated()) return callback(false, "User is not authenticated");
    ScriptCall(kGroupsScript, action).Add("Id", id).InOrder().SendForResult(std::move(callback));
}

}  // namespace reef
