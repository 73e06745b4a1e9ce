/*
 * Answers requests about contacts, mail and news by reading and writing their tables and building
 * JSON replies. The contact and mail methods first ask Accounts who is acting, through Reader for
 * a list and Writer for a change, and bind that id into their SQL; the news needs no account. What
 * cannot be done is thrown as a Refusal. The object keeps no state beyond its references to the
 * database and the accounts.
 */
#include "backend/community.h"

#include <set>

#include "backend/accounts.h"
#include "backend/database.h"

namespace reef::backend {
namespace {

constexpr int kLastContactState = 2;
constexpr std::size_t kMaxSubjectBytes = 256;
constexpr std::size_t kMaxMessageBytes = 8192;

}  // namespace

Json Community::ListContacts(const Request& request) {
    const AccountId owner = accounts.Reader(request);
    // The Id must repeat the reader's own: reader 5 asking for Id 7 is refused.
    if (request.Number("Id") != owner) throw Refusal("You can only list your own contacts");

    Json results = Json::array();
    // REPLACE gives a row a new rowid, so a contact that is saved again moves to the end of this
    // order.
    auto rows = database.Query("SELECT contact FROM contacts WHERE owner = ? AND state = ? ORDER BY rowid", owner,
                               request.Number("State"));
    while (rows.executeStep()) results.push_back(accounts.PublicRecord(rows.getColumn(0).getInt64()));
    return {{"total", results.size()}, {"results", results}};
}

Json Community::SaveContact(const Request& request) {
    const AccountId owner = accounts.Writer(request);
    const AccountId contact = accounts.Addressee(request);
    if (contact == owner) throw Refusal("You cannot add yourself");
    // The key is (owner, contact), so saving a contact again changes its state instead of adding a
    // second row. The contact's own list is not touched.
    database.Run("REPLACE INTO contacts VALUES (?, ?, ?)", owner, contact,
                 request.Number("State", 0, kLastContactState));
    return Success();
}

Json Community::DeleteContact(const Request& request) {
    const AccountId owner = accounts.Writer(request);
    // A count of 0 means that no row joined the two.
    if (database.Run("DELETE FROM contacts WHERE owner = ? AND contact = ?", owner, accounts.Addressee(request)) == 0) {
        throw Refusal("That user is not among your contacts");
    }
    return Success();
}

Json Community::ListMail(const Request& request) {
    const AccountId recipient = accounts.Reader(request);
    request.RefuseOptions({"Type", "IdRecipient", "IdSender", "IdGroup"});

    const Page page = request.page();
    Json results = Json::array();
    auto rows = database.Query(
        "SELECT id, sent, subject, message, is_public, sender FROM mail WHERE recipient = ? "
        "ORDER BY id DESC LIMIT ? OFFSET ?",
        recipient, page.limit, page.offset);
    while (rows.executeStep()) {
        results.push_back({{"Id", rows.getColumn(0).getInt64()},
                           {"SendDate", DateText(rows.getColumn(1).getInt64())},
                           {"Subject", rows.getColumn(2).getString()},
                           {"Message", rows.getColumn(3).getString()},
                           {"IsPublic", rows.getColumn(4).getInt() != 0},
                           {"From", ToText(accounts.PublicRecord(rows.getColumn(5).getInt64()))},
                           {"To", ToText(accounts.PublicRecord(recipient))}});
    }
    // The total counts the whole mailbox, not the page: with 25 messages, a limit of 10 and an
    // offset of 20, it is 25 beside 5 results.
    return Paged(results, database.Number("SELECT count(*) FROM mail WHERE recipient = ?", recipient), page);
}

Json Community::SendMail(const Request& request) {
    const AccountId sender = accounts.Writer(request);
    request.RefuseOptions({"Id", "IdGroup"});

    // Names become ids before anything is written, and the set drops repeats, so a recipient named
    // twice gets one message.
    std::set<AccountId> recipients;
    for (const std::string& name : request.List("Username")) recipients.insert(accounts.Named(name));
    if (recipients.empty()) throw Refusal("A recipient is required");

    // A throw inside the loop, from a text or number check as much as from an insert, leaves the
    // transaction uncommitted and rolls it back, so either all the recipients get the message or
    // none does.
    SQLite::Transaction transaction = database.Begin();
    for (const AccountId recipient : recipients) {
        database.Run(
            "INSERT INTO mail (sender, recipient, sent, subject, message, is_public) VALUES (?, ?, ?, ?, ?, ?)", sender,
            recipient, request.time, request.Text("Subject", kMaxSubjectBytes),
            request.Text("Message", kMaxMessageBytes), request.Number("IsPublic", 0, 1));
    }
    transaction.commit();
    return Success();
}

Json Community::ListNews(const Request& request) {
    const Page page = request.page();
    Json results = Json::array();
    // Highest id first, as in the mail.
    auto rows = database.Query("SELECT id, published, subject, message FROM news ORDER BY id DESC LIMIT ? OFFSET ?",
                               page.limit, page.offset);
    while (rows.executeStep()) {
        results.push_back({{"Id", rows.getColumn(0).getInt64()},
                           {"PublishDate", DateText(rows.getColumn(1).getInt64())},
                           {"Subject", rows.getColumn(2).getString()},
                           {"Message", rows.getColumn(3).getString()}});
    }
    return Paged(results, database.Number("SELECT count(*) FROM news"), page);
}

}  // namespace reef::backend
