#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/online/client/user_group.h"

namespace reef {

enum class eMailList { Received, Sent, Both };

/// How much mail there is from one sender or group.
struct MailCount {
    std::int64_t idSender = 0;
    std::int64_t idGroup = 0;
    int read = 0;
    int unread = 0;

    void FromHashtable(const Json& table);
};

/// A message between accounts, or to a group. Make one with `std::make_shared`: its calls keep it alive.
class Mail : public std::enable_shared_from_this<Mail> {
public:
    using List = SharedList<Mail>;
    using Ids = std::vector<std::int64_t>;
    /// With whom mail has been exchanged.
    using Conversation = std::variant<std::shared_ptr<User>, std::shared_ptr<UserGroup>>;

    std::int64_t id = 0;
    DateTime sendDate;
    DateTime readDate;
    std::string subject;
    std::string message;
    bool isPublic = false;
    /// Each is null when the server leaves it out.
    std::shared_ptr<User> fromUser;
    std::shared_ptr<User> toUser;
    std::int64_t idGroup = 0;
    std::shared_ptr<UserGroup> toGroup;

    virtual ~Mail() = default;

    bool isRead() const { return readDate != DateTime(); }

    template <class T = Mail>
    static void Load(eMailList listType, int pageNumber, int limit, PageCallback<SharedList<T>> callback) {
        Load<T>(listType, 0, 0, 0, pageNumber, limit, std::move(callback));
    }
    /// An id of 0 does not narrow the list.
    template <class T = Mail>
    static void Load(eMailList listType, std::int64_t idRecipient, std::int64_t idSender, std::int64_t idGroup,
                     int pageNumber, int limit, PageCallback<SharedList<T>> callback) {
        ListCall(listType, idRecipient, idSender, idGroup, pageNumber, limit).Send([callback](const Reply& reply) {
            callback(ReadSharedList<T>(reply.pagedResults()), reply.total(), reply.pages(), reply.error());
        });
    }
    /// The callback also gets their number in all, and the error.
    static void LoadConversations(Callback<const std::vector<Conversation>&, int, const std::string&> callback);
    static void Count(const Ids& idUsers, const Ids& idGroups,
                      Callback<const std::vector<MailCount>&, const std::string&> callback);

    static void Send(std::int64_t recipientId, const std::string& subject, const std::string& message, bool isPublic,
                     ResultCallback callback);
    static void Send(const Ids& recipientsId, const std::string& subject, const std::string& message, bool isPublic,
                     ResultCallback callback);
    static void Send(const std::string& recipientUsername, const std::string& subject, const std::string& message,
                     bool isPublic, ResultCallback callback);
    static void Send(const std::vector<std::string>& recipientsUsername, const std::string& subject,
                     const std::string& message, bool isPublic, ResultCallback callback);
    static void SendMailToGroup(std::int64_t groupId, const std::string& subject, const std::string& message,
                                bool isPublic, ResultCallback callback);

    /// Marks mail as read: this one, one by its id, or all from some senders and groups.
    void Read(ResultCallback callback);
    static void Read(std::int64_t idMail, ResultCallback callback) { Read(idMail, {}, {}, std::move(callback)); }
    static void Read(const Ids& idSenders, const Ids& idGroups, ResultCallback callback);
    /// The lists count only for the id -1.
    static void Read(std::int64_t idMail, const Ids& idSenders, const Ids& idGroups, ResultCallback callback);

    void Delete(ResultCallback callback) const { Delete(id, std::move(callback)); }
    static void Delete(std::int64_t idMail, ResultCallback callback);

    void FromJson(std::string_view text) { FromHashtable(Json::Parse(text)); }
    virtual void FromHashtable(const Json& table);

private:
    static ScriptCall ListCall(eMailList listType, std::int64_t idRecipient, std::int64_t idSender,
                               std::int64_t idGroup, int pageNumber, int limit);
};

}  // namespace reef
