/*
 * Talks to the server's mail script, where the second argument of a call names the action and the
 * rest goes as fields. The several forms of `Send` end in one template, and bulk reading joins the
 * single form through a special id. Replies become lists of conversations or counts, or a plain
 * success and error; reading a mail through its own object also updates that object.
 */
#include "game/online/client/mail.h"

#include "engine/scene/clock.h"

namespace reef {
namespace {

constexpr char kMailScript[] = "mail.php";
// Sent in place of a mail's id to mark mail by sender and group.
constexpr std::int64_t kAllMail = -1;

// `field` tells the server how to take the recipients: by id, by user name or by group.
template <class Recipient>
void SendTo(const char* field, const std::vector<Recipient>& recipients, const std::string& subject,
            const std::string& message, bool isPublic, ResultCallback callback) {
    ScriptCall call(kMailScript, "send");
    // An empty list leaves the field out altogether, rather than sending it empty.
    if (!recipients.empty()) call.Add(field, recipients);
    call.Add("Subject", subject).Add("Message", message).Add("IsPublic", isPublic ? "1" : "0");
    call.SendForResult(std::move(callback));
}

}  // namespace

void MailCount::FromHashtable(const Json& table) {
    ReadField(table["IdSender"], idSender);
    ReadField(table["IdGroup"], idGroup);
    ReadField(table["Read"], read);
    ReadField(table["Unread"], unread);
}

void Mail::LoadConversations(Callback<const std::vector<Conversation>&, int, const std::string&> callback) {
    ScriptCall(kMailScript, "list_conv").Send([callback = std::move(callback)](const Reply& reply) {
        std::vector<Conversation> conversations;
        for (const Json& row : reply.pagedResults()) {
            const Json record = row.Decoded();
            // A user's record is known by its `Username`; another object is taken as a group, and
            // anything else is skipped. The list can therefore be shorter than the total passed
            // with it.
            if (record.Has("Username")) {
                conversations.emplace_back(ReadShared<User>(record));
            } else if (record.isObject()) {
                conversations.emplace_back(ReadShared<UserGroup>(record));
            }
        }
        callback(conversations, reply.total(), reply.error());
    });
}

void Mail::Count(const Ids& idUsers, const Ids& idGroups,
                 Callback<const std::vector<MailCount>&, const std::string&> callback) {
    ScriptCall(kMailScript, "count")
        .Add("IdSender", idUsers)
        .Add("IdGroup", idGroups)
        .Send([callback = std::move(callback)](const Reply& reply) {
            callback(ReadList<MailCount>(reply.json.elements()), reply.error());
        });
}

void Mail::Send(std::int64_t recipientId, const std::string& subject, const std::string& message, bool isPublic,
                ResultCallback callback) {
    Send(Ids{recipientId}, subject, message, isPublic, std::move(callback));
}

void Mail::Send(const Ids& recipientsId, const std::string& subject, const std::string& message, bool isPublic,
                ResultCallback callback) {
    SendTo("Id", recipientsId, subject, message, isPublic, std::move(callback));
}

void Mail::Send(const std::string& recipientUsername, const std::string& subject, const std::string& message,
                bool isPublic, ResultCallback callback) {
    Send(std::vector{recipientUsername}, subject, message, isPublic, std::move(callback));
}

void Mail::Send(const std::vector<std::string>& recipientsUsername, const std::string& subject,
                const std::string& message, bool isPublic, ResultCallback callback) {
    SendTo("Username", recipientsUsername, subject, message, isPublic, std::move(callback));
}

void Mail::SendMailToGroup(std::int64_t groupId, const std::string& subject, const std::string& message, bool isPublic,
                           ResultCallback callback) {
    // A group id of 0 or less becomes an empty list, so the request carries no `IdGroup`; 7 goes
    // out as a list holding 7.
    SendTo("IdGroup", groupId > 0 ? Ids{groupId} : Ids(), subject, message, isPublic, std::move(callback));
}

void Mail::Read(ResultCallback callback) {
    // The mail must be owned by a shared pointer: the reply's handler holds one too, which keeps
    // the mail alive until the answer comes.
    Read(id, ResultCallback::Unowned(
                 [self = shared_from_this(), callback = std::move(callback)](bool success, const std::string& error) {
                     // The date comes from `Clock`, not from the reply, and is set before the
                     // callback runs. A failure leaves it as it was.
                     if (success) self->readDate = Clock::now();
                     callback(success, error);
                 }));
}

void Mail::Read(const Ids& idSenders, const Ids& idGroups, ResultCallback callback) {
    Read(kAllMail, idSenders, idGroups, std::move(callback));
}

void Mail::Read(std::int64_t idMail, const Ids& idSenders, const Ids& idGroups, ResultCallback callback) {
    ScriptCall call = ScriptCall(kMailScript, "read").Add("Id", idMail);
    // The filters go out only with `kAllMail`; for a single mail they are ignored, whatever was
    // passed.
    if (idMail == kAllMail) call.Add("IdSender", idSenders).Add("IdGroup", idGroups);
    call.SendForResult(std::move(callback));
}

void Mail::Delete(std::int64_t idMail, ResultCallback callback) {
    ScriptCall(kMailScript, "delete").Add("Id", idMail).SendForResult(std::move(callback));
}

void Mail::FromHashtable(const Json& table) {
    ReadField(table["Id"], id);
    ReadField(table["SendDate"], sendDate);
    ReadField(table["ReadDate"], readDate);
    ReadField(table["Subject"], subject);
    ReadField(table["Message"], message);
    // A missing key keeps the present value, while one that does not read as a boolean makes it
    // false.
    if (table.Has("IsPublic")) isPublic = table["IsPublic"].ToBool().value_or(false);
    if (table.Has("From")) fromUser = ReadShared<User>(table["From"]);
    if (table.Has("To")) toUser = ReadShared<User>(table["To"]);
    ReadField(table["IdGroup"], idGroup);
    if (table.Has("ToGroup")) toGroup = ReadShared<UserGroup>(table["ToGroup"]);
}

ScriptCall Mail::ListCall(eMailList listType, std::int64_t idRecipient, std::int64_t idSender, std::int64_t idGroup,
                          int pageNumber, int limit) {
    // The type goes out as the enum's number, so changing the enum's values changes the request.
    return ScriptCall(kMailScript, "list")
        .Add("Type", static_cast<int>(listType))
        .Add("IdRecipient", idRecipient)
        .Add("IdSender", idSender)
        .Add("IdGroup", idGroup)
        .Add("Limit", limit)
        .Add("Page", pageNumber);
}

}  // namespace reef
