/*
 * Checks the client's wire format from tables: each Row holds a call, the form it must send, the
 * reply to give and what the callback must then hear. One test runs each row with its proper
 * reply, the other with a series of damaged ones. A fresh Ear receives the callbacks of each run
 * and turns their results into text through the Show() overloads, so one comparison of strings
 * covers any type of record. Run() signs marlin in again before each call, as many rows change or
 * end the session.
 */
#include <fmt/format.h>

#include "game/online/client/client_test.h"
#include "game/online/client/mail.h"
#include "game/online/client/news.h"
#include "game/online/client/valtor_demo_user.h"

namespace reef {
namespace {

using Text = const std::string&;

std::string Show(const Profile& user) { return user.id() + ":" + user.userName; }
// The owner is shown as "id:name", so a group named pod with two users, whose owner has the id 1
// and no name, reads pod:1::{"a":1}:2. The owner must not be null.
std::string Show(const UserGroup& group) {
    return fmt::format("{}:{}:{}:{}", group.name, Show(*group.owner), group.customData.Dump(), group.users.size());
}
std::string Show(const Score& score) {
    return fmt::format("{}#{}:{}={}", score.leaderboardID, score.rank, score.user->userName, score.formattedValue());
}
std::string Show(const Achievement& goal) { return fmt::format("{}:{}%x{}", goal.id, goal.progress, goal.finished); }
std::string Show(const News& news) { return news.subject + "@" + news.date.ToString("d MMM yyyy"); }
std::string Show(const MailCount& count) { return fmt::format("{}:{}/{}", count.idSender, count.read, count.unread); }
std::string Show(const Mail& mail) {
    return fmt::format("{}<{} read={} public={}", mail.subject, Show(*mail.fromUser), mail.isRead(), mail.isPublic);
}
// Lists hold their records by shared pointer or by value, and this lets Rows() treat both alike.
// The pointer must not be null.
template <class T>
std::string Show(const std::shared_ptr<T>& record) {
    return Show(*record);
}
// A conversation is with either a user or a group, and std::visit picks the overload for the kind
// it holds.
std::string Show(const Mail::Conversation& with) {
    return std::visit([](const auto& record) { return Show(*record); }, with);
}

/// Makes callbacks of every shape, and notes what they hear.
struct Ear : Entity {
    int calls = 0;
    bool success = false;
    std::string heard;

    void Hear(bool isSuccess, std::string text) {
        // Counted rather than flagged, so that a callback that comes twice is noticed as well as
        // one that never comes.
        ++calls;
        success = isSuccess;
        heard = std::move(text);
    }

    DoneCallback Done() {
        return {this, [this](bool ok) { Hear(ok, ""); }};
    }
    ResultCallback Result() {
        return {this, [this](bool ok, Text error) { Hear(ok, error); }};
    }

    /// For a call that changes the local user.
    ResultCallback Account() {
        return {this, [this](bool ok, Text) {
                    // Reads the local user from the manager at the time of the reply, so the
                    // client must have stored the new record before it calls back.
                    const User& user = *ValtorManager::localUser();
                    Hear(ok, fmt::format("{} {} {}", Show(user), user.sessionToken, user.customData.Dump()));
                }};
    }

    /// Hears a list and what comes with it; an empty list is a failure.
    auto Rows() {
        // Generic in its arguments, so one function serves callbacks that bring only rows as well
        // as those that add totals, page counts and an error.
        return [this](const auto& rows, const auto&... rest) {
            std::vector<std::string> words;
            for (const auto& row : rows) words.push_back(Show(row));
            (words.push_back(fmt::to_string(rest)), ...);
            // Trim() drops the blank left by an empty error at the end: two news items with 2, 1
            // and no error read "a@4 Mar 2026 b@1 Jan 0001 2 1".
            Hear(!rows.empty(), std::string(Trim(Join(words, " "))));
        };
    }
};

// One call of the client with both sides of its exchange. The fields of `form` stand in the order
// in which they are sent, since they are compared as one string. Where `heard` is left out, the
// ear must hear an empty text.
struct Row {
    std::function<void(Ear&)> call;
    std::string script;
    /// "@" stands for the account fields and "#" for the digest of "pw".
    std::string form;
    std::string reply;
    std::string heard;
};

// The flag is a text here and a real boolean in SuccessWith(), and the client must accept both.
const std::string kOk = R"({"success": "true", "message": "ok"})";
// The record is JSON text inside the message, so it is parsed a second time after the reply
// itself. Its Id is a text although it holds a number.
const std::string kRecord = SuccessWith(R"({"Id": "9", "Username": "dory", "GUID": "g", "CustomData": {"Coins": 5}})");
const std::string kRecordHeard = R"(9:dory g {"Coins":5})";
// Numbers come both bare and as text, and the second user has no name, which must read as an empty
// one.
const std::string kUsers = R"({"total": "12", "pages": 2, "results": [{"Id": 1, "Username": "a"}, {"Id": "2"}]})";
// OwnerAI and CustomData are JSON texts within the group's own JSON, while Users is a plain array.
const std::string kGroup = R"({"Name": "pod", "OwnerAI": "{\"Id\":1}", "CustomData": "{\"a\":1}", "Users": [{}, {}]})";

User& Me() { return *ValtorManager::localUser(); }
ValtorPlatform& Platform() { return ValtorManager::platform(); }

// A form without "@" must go out without the account fields, even though marlin is signed in:
// logging in and creating an account do so. The name "d&o=ry" would break into several fields if
// it were not encoded. An id of 0 or an empty text is left out in several of these calls, as in
// ChangePassword(0, "dory", ...), which identifies the user by name and code. That call also hands
// on the server's message when it succeeds, hence "ok".
std::vector<Row> AccountRows() {
    return {
        {[](Ear& ear) {
             ValtorManager::instance->GetServerInfo({&ear, [&](bool ok, const auto& info) {
                                                         // The info is touched only on success.
                                                         ear.Hear(ok,
                                                                  ok ? info->ToString() + info->settings.Dump() : "");
                                                     }});
         },
         "server", "@action=info", R"({"Version": 2.2, "Time": "2026-03-04 05:06:07", "Settings": "{\"a\":1}"})",
         R"([Valtor Server Info] Version: 2.2 (greater: 2.1.8) | Time: 2026-03-04 05:06{"a":1})"},
        {[](Ear& ear) { ValtorManager::instance->Ping(true, ear.Done()); }, "server", "@action=ping", kOk},
        {[](Ear& ear) { Platform().Authenticate<ValtorDemoUser>("d&o=ry", "pw", ear.Account()); }, "users",
         "action=login Username=d&o=ry Password=#", kRecord, kRecordHeard},
        {[](Ear& ear) {
             // Notes whether the user is still authenticated in place of success, so this row
             // hears false when all goes well. With a damaged reply it must hear false too: the
             // local session ends whatever the server answers.
             Platform().Logout({&ear, [&] { ear.Hear(Me().authenticated(), ""); }});
         },
         "users", "@action=logout", kOk},
        {[](Ear& ear) {
             auto user = std::make_shared<User>();
             user->userName = "dory";
             user->password = "pw";
             // The callback holds the user, which keeps it alive until the reply. Success also
             // requires that the new account is not signed in, although the record carries a GUID.
             user->Update({&ear, [&ear, user](bool ok, Text) { ear.Hear(ok && !user->authenticated(), Show(*user)); }});
         },
         "users", "action=create Password=# Username=dory CustomData={}", kRecord, "9:dory"},
        {[](Ear& ear) {
             Me().email = "m@x.org";
             Me().customData = Json::Object{{"Coins", 3}, {"screenName", "M"}};
             // The reply's record takes the place of the local one: id 7 becomes 9, and screenName
             // is gone because the returned CustomData has just Coins.
             Me().Update(ear.Account());
         },
         "users", R"(@action=update Id=7 Username=marlin Email=m@x.org CustomData={"Coins":3,"screenName":"M"})",
         kRecord, kRecordHeard},
        {[](Ear& ear) { User::Delete("dory", "", ear.Result()); }, "users",
         "@action=delete Username=dory Password=", kOk},
        {[](Ear& ear) {
             User::Load(Mail::Ids{3, 7, 12}, {&ear, ear.Rows()});
         },
         "users", "@action=load Ids=3,7,12", SuccessWith(R"([{"Id": 3, "Username": "a"}])"), "3:a"},
        {[](Ear& ear) {
             // The reply has no GUID, so the session token must survive the reload. The name
             // changes to "new" and the old token follows it in the text heard.
             Me().Load({&ear, [&](bool ok) { ear.Hear(ok, Show(Me()) + Me().sessionToken); }});
         },
         "users", "@action=load Ids=7", SuccessWith(R"([{"Id": 7, "Username": "new"}])"), "7:newt0ken-of-marlin"},
        {[](Ear& ear) {
             Platform().LoadUsers({"a", "b"}, {&ear, ear.Rows()});
         },
         "users", "@action=load Usernames=a,b", SuccessWith(R"([{"Id": 3, "Username": "a"}])"), "3:a"},
        {[](Ear& ear) {
             // The second filter has an empty key and must not be sent, so CustomData lists just
             // the one for Coins. The empty e-mail address is left out likewise.
             const User::Filters filters{{"Coins", eSearchOperator::GreaterOrEquals, "5"}, {""}};
             User::Load("a", "", filters, true, 2, 10, {&ear, ear.Rows()});
         },
         "users",
         R"(@action=search Limit=10 Page=2 Online=1 Username=a CustomData=[{"key":"Coins","value":"5","op":">="}])",
         kUsers, "1:a 2: 12 2"},
        {[](Ear& ear) {
             User::Random({}, 2, {&ear, ear.Rows()});
         },
         "users", "@action=random Count=2", kUsers, "1:a 2:"},
        {[](Ear& ear) { User::Exists("", "m@x.org", ear.Result()); }, "users", "@action=exists Email=m@x.org",
         SuccessWith("true")},
        {[](Ear& ear) { Me().ResetPassword(ear.Result()); }, "users", "@action=reset_pwd Id=7", kOk},
        {[](Ear& ear) { User::ResetPassword("dory", ear.Result()); }, "users", "@action=reset_pwd Username=dory", kOk},
        {[](Ear& ear) { Me().ChangePassword("pw", ear.Account()); }, "users", "@action=change_pwd Password=#", kRecord,
         kRecordHeard},
        {[](Ear& ear) { User::ChangePassword(0, "dory", "C0DE", "pw", ear.Result()); }, "users",
         "@action=change_pwd Password=# Username=dory Code=C0DE", kOk, "ok"},
        {[](Ear& ear) { Me().AuthenticatePlatform<ValtorDemoUser>("key", "5", ear.Account()); }, "users",
         "action=login_platform PlatformKey=key PlatformId=5", kRecord, kRecordHeard},
        {[](Ear& ear) { Me().LinkAccount("dory", "pw", ear.Account()); }, "users",
         "@action=link_account Username=dory Password=#", kRecord, kRecordHeard},
        {[](Ear& ear) { Me().LinkPlatform("key", "5", ear.Account()); }, "users",
         "@action=link_platform PlatformKey=key PlatformId=5", kRecord, kRecordHeard},
        {[](Ear& ear) {
             // Contacts of the type Request arrive in requests(), not in the list of friends.
             // at(0) is reached only on success, as a failed load may leave the list empty.
             Me().LoadFriends(eContactType::Request,
                              {&ear, [&](bool ok) { ear.Hear(ok, ok ? Show(Me().requests.at(0)) : ""); }});
         },
         "contacts", "@action=list Id=7 State=1", kUsers, "1:a"},
        {[](Ear& ear) { Me().AddContact("dory", eContactType::Ignore, ear.Result()); }, "contacts",
         "@action=save Username=dory State=2", kOk},
        {[](Ear& ear) { Me().RemoveContact(Me(), ear.Result()); }, "contacts", "@action=delete Id=7", kOk},
    };
}

// The overload of ReportScore() that names a user sends that user's UID and UGUID, 9 and g, in
// place of marlin's, so its form has no "@". ReportProgress() turns a fraction into a percentage
// and has to round it: 0.29 * 100 lies just below 29 in floating point, and cutting it off would
// send 28.
std::vector<Row> StandingRows() {
    return {
        {[](Ear& ear) { Platform().ReportScore(1500, "1", ear.Done()); }, "leaderboards",
         "@action=score IdLeaderboard=1 Score=1500", kOk},
        {[](Ear& ear) { Platform().ReportScore("8", "1", "Dory", "9", "g", ear.Done()); }, "leaderboards",
         "UID=9 UGUID=g action=score Username=Dory IdLeaderboard=1 Score=8", kOk},
        {[](Ear& ear) { Score("1", 0, ValtorManager::localUser(), 2.5).ReportScore(ear.Done()); }, "leaderboards",
         "@action=Score Username=marlin IdLeaderboard=1 Score=2.5", kOk},
        {[](Ear& ear) {
             // The score "many" is not a number, so the second row is dropped. The third stays
             // although its user cannot be read, with an empty name: 1#3:=7.
             Platform().LoadScores("1", {&ear, ear.Rows()});
         },
         "leaderboards", "@action=highscore IdLeaderboard=1 Interval=0 Page=1 Limit=10",
         R"({"total": 3, "pages": 1, "results": [
             {"IdLeaderboard": 1, "Rank": "1", "Score": "90.5", "User": "{\"Username\":\"a\"}"},
             {"IdLeaderboard": 1, "Rank": 2, "Score": "many", "User": "{}"},
             {"IdLeaderboard": 1, "Rank": 3.0, "Score": 7, "User": "?"}]})",
         "1#1:a=90.5 1#3:=7"},
        {[](Ear& ear) {
             const auto board = Platform().CreateLeaderboard();
             board->FromJson(R"({"Id": 4})");
             // Both flags are set so that GroupPlayer and SumPlayer each appear in the form.
             board->highestScorePerPlayer = board->sumScoresPerPlayer = true;
             board->SetUserFilter({"1", "2"});
             board->LoadScores(
                 {&ear, [&ear, board](bool ok) {
                      // The board must have finished loading before it calls back, so that a
                      // callback may start the next load. Capturing the board keeps it alive until
                      // then.
                      EXPECT_FALSE(board->loading());
                      // The list is empty, yet the load succeeds through localScore. That entry
                      // names neither board nor user, so 4 comes from the board and marlin from
                      // the session, while maxRange takes the 6 from "pages".
                      ear.Hear(ok, ok ? fmt::format("{} {}", Show(*board->localUserScore), board->maxRange) : "");
                  }});
             // The reply cannot arrive before a frame has run, so the board is still loading when
             // the call returns.
             EXPECT_TRUE(board->loading());
         },
         "leaderboards", "@action=highscore IdLeaderboard=4 Interval=3 Page=0 GroupPlayer=1 SumPlayer=1 IdUsers=1,2",
         R"({"total": 0, "pages": "6", "results": [], "localScore": {"Rank": 5, "Score": 40}})", "4#5:marlin=40 6"},
        {[](Ear& ear) {
             // The reply does not name the user, so the score must be given the one passed in. A
             // failure is heard as an empty optional.
             Platform().LoadScoresByUser("1", ValtorManager::localUser(), eLeaderboardInterval::Month, 5,
                                         {&ear, [&](const std::optional<Score>& score, int page, Text) {
                                              ear.Hear(score.has_value(),
                                                       score ? fmt::format("{} {}", Show(*score), page) : "");
                                          }});
         },
         "leaderboards", "@action=highscore_account Id=7 IdLeaderboard=1 Interval=1 Limit=5",
         R"({"Score": "40", "IdLeaderboard": "1", "Rank": 11, "Page": 3})", "1#11:marlin=40 3"},
        {[](Ear& ear) {
             // On failure the board is null, so its title is read only after a check.
             Leaderboard::Load(
                 "1", {&ear, [&](auto board, Text) { ear.Hear(board != nullptr, board ? board->title : ""); }});
         },
         "leaderboards", "@action=load IdLeaderboard=1", SuccessWith(R"({"Title": "Best"})"), "Best"},
        {[](Ear& ear) {
             // The id 2 comes twice and the later entry counts, with 30 and not 80. The id "x" is
             // not a number, so that entry is dropped. 2 comes before 10, which an order by text
             // would reverse.
             Platform().LoadAchievements({&ear, ear.Rows()});
         },
         "achievements", "@action=load",
         R"({"results": [{"Id": "2", "Progress": 80}, {"Id": 10, "Progress": "100", "Finished": 3}, {"Id": "x"},
                         {"Id": "2", "Progress": 30}]})",
         "2:30%x0 10:100%x3"},
        {[](Ear& ear) { Platform().ReportProgress("2", 0.29, ear.Done()); }, "achievements",
         "@action=progress IdAchievement=2 Progress=29", kOk},
    };
}

// Lists of names or ids are joined with commas into one field, and a flag is sent as 0 or 1.
std::vector<Row> MessageRows() {
    return {
        {[](Ear& ear) {
             // An empty ReadDate means unread and a valid one read. A sender that cannot be parsed
             // becomes one with id 0 and no name instead of losing the mail. For IsPublic the text
             // "True" counts as true, the number 1 does not.
             Mail::Load(eMailList::Both, 1, 3, {&ear, ear.Rows()});
         },
         "mail", "@action=list Type=2 IdRecipient=0 IdSender=0 IdGroup=0 Limit=3 Page=1",
         R"({"total": 2, "pages": 1, "results": [
             {"Subject": "a", "From": "{\"Id\":1}", "ReadDate": "", "IsPublic": 1},
             {"Subject": "b", "From": "?", "ReadDate": "2026-03-04 05:06:07", "IsPublic": "True"}]})",
         "a<1: read=false public=false b<0: read=true public=true 2 1"},
        {[](Ear& ear) {
             Mail::Send(std::vector<std::string>{"a", "b"}, "s", "m", false, ear.Result());
         },
         "mail", "@action=send Username=a,b Subject=s Message=m IsPublic=0", kOk},
        {[](Ear& ear) { Mail::Send(3, "s", "m", true, ear.Result()); }, "mail",
         "@action=send Id=3 Subject=s Message=m IsPublic=1", kOk},
        {[](Ear& ear) { Mail::SendMailToGroup(4, "s", "m", true, ear.Result()); }, "mail",
         "@action=send IdGroup=4 Subject=s Message=m IsPublic=1", kOk},
        {[](Ear& ear) {
             const auto mail = ReadShared<Mail>(R"({"Id": 5})");
             // Hears the mail's own state instead of the flag passed in: it is marked as read once
             // the server has agreed, and must stay unread after any damaged reply.
             mail->Read({&ear, [&ear, mail](bool, Text) { ear.Hear(mail->isRead(), ""); }});
         },
         "mail", "@action=read Id=5", kOk},
        {[](Ear& ear) {
             // Marks mail by sender, so no single mail is named and Id is sent as -1. The empty
             // list of groups is still sent, as an empty field.
             Mail::Read(Mail::Ids{1, 2}, {}, ear.Result());
         },
         "mail", "@action=read Id=-1 IdSender=1,2 IdGroup=", kOk},
        {[](Ear& ear) { Mail::Delete(5, ear.Result()); }, "mail", "@action=delete Id=5", kOk},
        {[](Ear& ear) {
             // The results mix a user and a group, which the client has to tell apart by their
             // fields. The user has no Id and shows as 0.
             Mail::LoadConversations({&ear, ear.Rows()});
         },
         "mail", "@action=list_conv", R"({"total": 2, "results": [{"Username": "a"}, )" + kGroup + "]}",
         R"(0:a pod:1::{"a":1}:2 2)"},
        {[](Ear& ear) {
             // This reply is a bare array, without the object around it that the other lists have.
             Mail::Count({1}, {2, 3}, {&ear, ear.Rows()});
         },
         "mail", "@action=count IdSender=1 IdGroup=2,3", R"([{"IdSender": "1", "Read": 2, "Unread": "3"}])", "1:2/3"},
        {[](Ear& ear) {
             // "2026-3-4" lacks the leading zeros and the time, so it is not read as a date and
             // the item keeps the default, 1 Jan 0001.
             News::Load(1, 3, {&ear, ear.Rows()});
         },
         "news", "@action=list Limit=3 Page=1",
         R"({"total": 2, "pages": 1, "results": [{"Subject": "a", "PublishDate": "2026-03-04 05:06:07"},
                                                 {"Subject": "b", "PublishDate": "2026-3-4"}]})",
         "a@4 Mar 2026 b@1 Jan 0001 2 1"},
        {[](Ear& ear) {
             // The id 0 is left out, and the member is found by name.
             UserGroup::LoadByMember(0, "a", {&ear, ear.Rows()});
         },
         "groups", "@action=list UsernameMember=a", R"({"total": 1, "pages": 1, "results": [)" + kGroup + "]}",
         R"(pod:1::{"a":1}:2 1 1)"},
        {[](Ear& ear) {
             // The group is a temporary that nothing here keeps, while the reply comes frames
             // later, so the call must not depend on its caller to hold the group.
             ReadShared<UserGroup>(R"({"Id": 4, "Name": "pod", "Users": [{"Id": 1}]})")->Save(ear.Result());
         },
         "groups", "@action=save Id=4 Name=pod CustomData={} IdUsers=1", kOk},
        {[](Ear& ear) { ReadShared<UserGroup>(R"({"Id": 4})")->Delete(ear.Result()); }, "groups", "@action=delete Id=4",
         kOk},
        {[](Ear& ear) { ReadShared<UserGroup>(R"({"Id": 4})")->Join(ear.Result()); }, "groups", "@action=join Id=4",
         kOk},
    };
}

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    // The three tables are temporaries of the braced list and live until the loop ends, hence the
    // copying into one vector.
    for (const auto& part : {AccountRows(), StandingRows(), MessageRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

class ProtocolTest : public ClientTest {
protected:
    /// Makes the row's call as the signed-in user, and sees that it calls back exactly once.
    void Run(const Row& row, const PeerReply& reply, Ear& ear) {
        // Earlier rows may have logged out or replaced the local user, and the expected forms need
        // id 7 and its token.
        SignIn();
        peer.Answer(reply);
        row.call(ear);
        Step(3);
        // Comes after the steps, so an answer that is held back cannot arrive in time and the call
        // has to give up by itself. It also comes before the ear is destroyed by the caller.
        peer.Release();
        // Zero would leave a screen waiting for ever, two would make it act twice.
        EXPECT_EQ(ear.calls, 1);
    }
};

TEST_F(ProtocolTest, EveryCallSendsItsFormAndReadsItsReply) {
    Connect();
    for (const Row& row : AllRows()) {
        SCOPED_TRACE(row.script + " " + row.form);
        Ear ear;
        Run(row, {row.reply}, ear);

        std::string form = ReplaceAll(row.form, "#", kDigestOfPw);
        // "@action=ping" becomes the two account fields followed by "action=ping"; substr(1) takes
        // off the mark.
        if (form.starts_with('@')) form = fmt::format("UID=7 UGUID={} {}", kToken, form.substr(1));
        EXPECT_EQ(peer.last().target, "/game/" + row.script + ".php");
        EXPECT_EQ(FormOf(peer.last()), form);
        EXPECT_EQ(ear.success, row.form != "@action=logout");
        EXPECT_EQ(ear.heard, row.heard);
    }
}

TEST_F(ProtocolTest, EveryBadReplyReachesEveryCallbackOnceAsAFailure) {
    Connect();
    for (const Row& row : AllRows()) {
        // Built anew for each row, because several are made from its proper reply. Cutting two
        // characters leaves the JSON unclosed. Status 500, the closed connection and the missing
        // answer carry the proper body, so the failure must be recognised from the transport and
        // not from the text. The 20,000 nested brackets would exhaust the stack of a parser that
        // recurses without a limit.
        const std::pair<const char*, PeerReply> replies[] = {
            {"empty", {""}},
            {"cut short", {row.reply.substr(0, row.reply.size() - 2)}},
            {"HTML", {"<html><body>Gateway \xff down</body></html>"}},
            {"refusal", {R"({"success": false, "message": "No"})"}},
            {"wrong types", {R"({"success": [], "message": {}, "total": {}, "results": 7, "Score": [], "Rank": {}})"}},
            {"huge numbers", {R"({"success": 1e300, "total": 99999999999999999999, "pages": -1e300, "Score": "1e999",
                                  "results": [{"Id": 1e300, "Rank": 1e300, "Score": 1e300}]})"}},
            {"deep nesting", {std::string(20'000, '[') + std::string(20'000, ']')}},
            {"status 500", {.body = row.reply, .status = 500}},
            {"connection closed", {.body = row.reply, .hangsUp = true}},
            {"no answer", {.body = row.reply, .held = true}},
        };
        for (const auto& [what, reply] : replies) {
            SCOPED_TRACE(row.script + " " + row.form + ": " + what);
            // Just the held reply is meant to time out, and 0.01 seconds keeps that short. The
            // others get 60 seconds, so that a slow machine does not turn them into timeouts and
            // hide what they test.
            Service<WebClient>().timeoutSeconds = reply.held ? 0.01f : 60;
            Ear ear;
            Run(row, reply, ear);
            EXPECT_FALSE(ear.success);
        }
    }
}

}  // namespace
}  // namespace reef
