/*
 * Drives a LocalServer over HTTP, mostly through its socket file and in two tests through its TCP
 * port, and checks the JSON replies, the files in the data folder and the log. The fixture owns
 * the data folder, a clock that tests set by hand, the collected log and the server. Its helpers
 * build on one another: Post signs and sends a form, Create and Login fill in particular forms,
 * and Join combines them into a signed-in Session. Post starts a server when there is none, while
 * an explicit Start replaces the running one on the same folder, so a test can check what outlived
 * a restart.
 */
#include "backend/local_server.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <mutex>
#include <optional>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/scratch_folder.h"
#include "engine/services/digest.h"
#include "engine/services/json.h"
#include "engine/services/text_file.h"
#include "support/faulty_disk.h"
#include "support/world_test.h"

namespace reef::backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Fields = httplib::Params;

// In seconds, the unit of the fixture's clock.
constexpr std::int64_t kDay = 24 * 60 * 60;

/// The account fields of a form.
struct Session {
    // The Id of the user record, as text. Post adds the account fields when this is not empty, so
    // a default Session stands for a caller who is not signed in.
    std::string id;
    // The GUID from the login's record. Post signs with it too, so even a forged token arrives
    // under a signature that matches it.
    std::string token;
};

// Forms carry this hex digest in their Password field in place of the clear text.
std::string Md5(const std::string& password) { return HexDigest(DigestKind::Md5, password); }

// A success field that is missing or cannot be read as a boolean counts as a failure. Tests that
// want an explicit refusal compare the field with Json(false) instead.
bool Succeeded(const Json& reply) { return reply["success"].ToBool().value_or(false); }

/// Speaks the protocol by hand, so that it can send what the game's client never would.
class LocalServerTest : public testing::Test {
protected:
    // Destroys the running server before it builds the next, so that two of them do not share the
    // data folder and the new one has to read its state from disk. If the constructor throws, as
    // the test of damaged databases expects, server stays empty.
    void Start(bool opensPort = false) {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.path(),
                                     .clock = [this] { return now.load(); },
                                     .log =
                                         [this](const std::string& line) {
                                             // Lets a server thread append a line while the test
                                             // thread reads through Logged.
                                             const std::scoped_lock lock(logging);
                                             logged += line + "\n";
                                         },
                                     .opensPort = opensPort});
    }

    std::string Logged() {
        const std::scoped_lock lock(logging);
        return logged;
    }

    /// The server's host, as its address names it.
    std::string Host() const { return server->url().substr(7, server->url().size() - 8); }

    /// Through the socket file, as the game speaks.
    httplib::Client Connect() const {
        // With the family AF_UNIX, httplib takes its host argument as the path of a socket file.
        // The Host header is set by hand to the server's own address, because a path is no host
        // name.
        httplib::Client client(server->socketFile().string());
        client.set_address_family(AF_UNIX);
        client.set_default_headers({{"Host", Host()}});
        return client;
    }

    /// Through the port, as any program of the machine could.
    httplib::Client ConnectToPort() const { return httplib::Client("http://" + Host()); }

    // Adds the session's fields and the signature to a form, sends it and parses the JSON body of
    // the answer. The form is taken by value, so a test can send the same Fields again under
    // another session without the earlier session's fields in it.
    Json Post(const std::string& script, Fields fields, const Session& session = {}, std::string key = "") {
        // Has to come before the key is read, since each server is asked for its own.
        if (!server) Start();
        if (!session.id.empty()) fields.insert({{"UID", session.id}, {"UGUID", session.token}});
        if (key.empty()) key = server->secretKey();
        // The signature is the SHA-1 of the time, the token and the key in a row. The time is the
        // fixed "1" here, so the text in sig_time and the one in the digest must change together.
        fields.insert({{"sig_time", "1"}, {"sig_crc", HexDigest(DigestKind::Sha1, "1" + session.token + key)}});
        return Json::Parse(Connect().Post("/" + script + ".php", fields)->body);
    }

    // The password is "pw", the default of Login and SignIn, and the account's data starts as an
    // empty object.
    Json Create(const std::string& name) {
        return Post("users", {{"action", "create"}, {"Password", Md5("pw")}, {"Username", name}, {"CustomData", "{}"}});
    }

    /// The user record; null when the login is refused.
    Json Login(const std::string& name, const std::string& password = "pw") {
        // The record comes as JSON text inside the message string, hence the second decoding. The
        // prose of a refusal is no JSON, which is how a refused login turns into null.
        return Post("users", {{"action", "login"}, {"Username", name}, {"Password", Md5(password)}})["message"]
            .Decoded();
    }

    // Each call is a login of its own with its own token, and earlier sessions of the account go
    // on. After a refused login the record is null, so tests look for an empty token to notice it.
    Session SignIn(const std::string& name, const std::string& password = "pw") {
        const Json record = Login(name, password);
        return {record["Id"].ToText(), record["GUID"].ToText()};
    }

    // Uses EXPECT because gtest's ASSERT macros work only in functions that return void. After a
    // failed creation it therefore still tries to sign in, and the name in the message tells which
    // account it was.
    Session Join(const std::string& name) {
        EXPECT_TRUE(Succeeded(Create(name))) << name;
        return SignIn(name);
    }

    // The server holds both the id and the name against the session, so tests pass a mismatch here
    // on purpose. An unused name for the session's own account renames it.
    static Fields Update(const std::string& id, const std::string& name, const std::string& data) {
        return {{"action", "update"}, {"Id", id}, {"Username", name}, {"CustomData", data}};
    }

    // The reply is dropped, so a refused score shows up only in a later Board. With an empty
    // shownName the row goes under the account's own name.
    void PostScore(const Session& session, int score, const std::string& shownName = "") {
        Post("leaderboards",
             {{"action", "score"}, {"Username", shownName}, {"IdLeaderboard", "1"}, {"Score", std::to_string(score)}},
             session);
    }

    // Reads one page of a board without a session, each row as "rank name score", such as "1 ann
    // 900". The limit is two rows a page, so the third player is found on page "2". Interval "0"
    // sets no bound on a score's age.
    std::vector<std::string> Board(const std::string& id, const char* interval = "0", const char* page = "1") {
        const Json reply = Post(
            "leaderboards",
            {{"action", "highscore"}, {"IdLeaderboard", id}, {"Interval", interval}, {"Page", page}, {"Limit", "2"}});
        std::vector<std::string> rows;
        for (const Json& row : reply["results"].elements()) {
            // User is JSON text within the reply, like the record of a login, and has to be
            // decoded before its Username can be read.
            rows.push_back(row["Rank"].ToText() + " " + row["User"].Decoded()["Username"].ToText() + " " +
                           row["Score"].ToText());
        }
        return rows;
    }

    // Asks for a code without a session, as a player who forgot the password must, and picks it up
    // from the file that the server writes into the data folder. The file is named by the
    // account's id and not by its name.
    std::string RequestCode(const Session& session) {
        EXPECT_TRUE(Succeeded(Post("users", {{"action", "reset_pwd"}, {"Id", session.id}})));
        const std::filesystem::path file = folder.path() / ("reset-code-" + session.id + ".txt");
        using enum std::filesystem::perms;
        // Whoever reads the code can set a new password, so the file must be closed to the
        // machine's other users.
        EXPECT_EQ(status(file).permissions(), owner_read | owner_write);
        // The code is the first 8 characters of the file; whatever follows is cut off.
        return TextOfFile(file).substr(0, 8);
    }

    // Needs no session, as the name and the code take its place. After a success the password is
    // "new", and later logins have to pass it.
    bool Redeem(const std::string& name, const std::string& code) {
        return Succeeded(
            Post("users", {{"action", "change_pwd"}, {"Password", Md5("new")}, {"Username", name}, {"Code", code}}));
    }

    // Declared before the server and so destroyed after it, which keeps the data folder in place
    // while the server shuts down.
    ScratchFolder folder;
    // Tests add seconds to this instead of waiting. It is atomic because the server's clock
    // callback may read it from another thread.
    std::atomic<std::int64_t> now = 1'800'000'000;
    std::mutex logging;
    std::string logged;
    // Declared last, so it is destroyed first, while the clock, the mutex and the log that its
    // callbacks reach through the fixture still exist.
    std::optional<LocalServer> server;
};

// EXPECT_EXIT runs the save and the kill in a child process, where SIGKILL leaves no time for a
// destructor or a late flush. The parent has no server yet, so its first Login starts one on the
// folder that the child left, and must find the whole text of 20,000 letters there.
TEST_F(LocalServerTest, AnAcknowledgedSaveSurvivesAKillAndNoSecretIsStored) {
    const std::string data = R"({"Coins":750,"Notes":")" + std::string(20'000, 'x') + R"("})";
    const auto saveAndDie = [&] {
        const Session marlin = Join("marlin");
        // The kill depends on the server's word that the save succeeded. A refused save lets the
        // child return without a signal, and EXPECT_EXIT then fails.
        if (Succeeded(Post("users", Update(marlin.id, "marlin", data), marlin))) raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    // The other spelling is deliberate: user names match whatever their case.
    const Json record = Login("MARLIN");
    EXPECT_EQ(record["CustomData"].Dump(), data);
    std::string stored;
    // Reads every file in the folder and not just the database, so that a secret left in a side
    // file would be found as well.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) stored += TextOfFile(file);
    // Proves that the search does reach the password hashes. Without it, the two checks below
    // would also pass on an empty text.
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    EXPECT_THAT(stored, Not(HasSubstr(Md5("pw"))));
    EXPECT_THAT(stored, Not(HasSubstr(record["GUID"].ToText())));
}

TEST_F(LocalServerTest, AKilledServersSocketFolderIsRemovedByTheNextAndALiveOnesIsKept) {
    // The servers of tests that run beside this one would clean up the shared temporary folder too.
    const std::filesystem::path temporary = folder.path() / "tmp";
    create_directory(temporary);
    // Points TMPDIR at a private folder and puts the old value back when the test ends, also when
    // an ASSERT leaves it early. kept is a copy, since setenv may overwrite the text that getenv
    // returned, and shared then only tells a variable that was set from one that was not. shared
    // has to be declared first, because kept is initialised from it.
    struct OwnTemporaryFolder {
        const char* shared = getenv("TMPDIR");
        std::string kept = shared ? shared : "";
        explicit OwnTemporaryFolder(const std::filesystem::path& path) { setenv("TMPDIR", path.c_str(), 1); }
        ~OwnTemporaryFolder() { shared ? setenv("TMPDIR", kept.c_str(), 1) : unsetenv("TMPDIR"); }
    } const own(temporary);
    // The child process cannot hand a value back, so it writes the path of its socket into a file.
    const std::filesystem::path told = folder.path() / "socket-file.txt";
    const auto startAndDie = [&] {
        const LocalServer doomed(ServerOptions{});
        // The stream is a temporary that closes at the end of this statement. A named one could
        // still hold the path in its buffer when the kill comes.
        std::ofstream(told) << doomed.socketFile().string();
        raise(SIGKILL);
    };
    EXPECT_EXIT(startAndDie(), testing::KilledBySignal(SIGKILL), "");
    const std::filesystem::path abandoned = TextOfFile(told);
    // Shows that the killed server did leave a socket behind; otherwise the check after Start
    // could pass on a folder that never existed.
    ASSERT_TRUE(is_socket(abandoned));

    Start();
    EXPECT_FALSE(exists(abandoned.parent_path()));
    // A second server that starts while the first is alive must clear away nothing of the first
    // one's.
    const LocalServer another(ServerOptions{});
    EXPECT_TRUE(is_socket(server->socketFile()));
    EXPECT_NE(another.socketFile(), server->socketFile());
    using enum std::filesystem::perms;
    EXPECT_EQ(status(server->socketFile().parent_path()).permissions(), owner_all);
}

// The posts run one after another while the table is built, before the first expectation is
// checked. The logins at the end then show that none of them changed marlin's data or password.
TEST_F(LocalServerTest, OnlyARunningSessionChangesAnAccountAndOnlyItsOwn) {
    const Session marlin = Join("marlin");
    const Session other = Join("other");
    // The server brings this account along with the password "guest"; no test creates it.
    const Session guest = SignIn("Guest", "guest");
    // A second session for marlin, ended at once. The first one must outlive it, or the last check
    // of this test would fail.
    const Session ended = SignIn("marlin");
    ASSERT_TRUE(Succeeded(Post("users", {{"action", "logout"}}, ended)));
    const Fields theft = Update(marlin.id, "marlin", R"({"Coins":0})");
    // Every bracket is closed, so this is valid JSON whose one fault is a depth of 50,000 arrays.
    const std::string deep = R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";

    const std::pair<const char*, Json> refused[] = {
        {"no session", Post("users", theft)},
        {"forged token", Post("users", theft, {marlin.id, std::string(64, '0')})},
        {"empty token", Post("users", theft, {marlin.id, ""})},
        {"ended token", Post("users", theft, ended)},
        {"ping with an ended token", Post("server", {{"action", "ping"}}, ended)},
        {"wrong signature", Post("users", theft, marlin, "another key")},
        {"another's id in the form", Post("users", theft, other)},
        {"another's id in the session", Post("users", theft, {marlin.id, other.token})},
        {"another's name", Post("users", Update(other.id, "Marlin", "{}"), other)},
        {"another's password",
         Post("users", {{"action", "change_pwd"}, {"Password", Md5("x")}, {"Id", marlin.id}}, other)},
        {"another's contacts", Post("contacts", {{"action", "list"}, {"Id", marlin.id}, {"State", "0"}}, other)},
        {"the guest's data", Post("users", Update(guest.id, "Guest", "{}"), guest)},
        {"the guest's password", Post("users", {{"action", "change_pwd"}, {"Password", Md5("x")}}, guest)},
        {"a code for the guest", Post("users", {{"action", "reset_pwd"}, {"Username", "guest"}})},
        {"the guest's name", Create("gUEST")},
        {"data that is no object", Post("users", Update(marlin.id, "marlin", "[1]"), marlin)},
        {"data nested too deep", Post("users", Update(marlin.id, "marlin", deep), marlin)},
        {"an unknown action", Post("users", {{"action", "delete"}, {"Username", "marlin"}}, marlin)},
        {"an unknown script", Post("groups", {{"action", "list"}}, marlin)},
    };
    for (const auto& [what, reply] : refused) {
        // Compared with Json(false), so that a reply without the field fails here.
        EXPECT_EQ(reply["success"], Json(false)) << what;
        EXPECT_NE(reply["message"].ToText(), "") << what;
    }
    EXPECT_TRUE(Login("marlin", "wrong").isNull());
    EXPECT_TRUE(Login("Guest", "wrong").isNull());
    EXPECT_EQ(Login("marlin")["CustomData"].Dump(), "{}");
    // The very form that was refused above goes through in marlin's own session, so it was turned
    // away for its sender and not for its content.
    EXPECT_TRUE(Succeeded(Post("users", theft, marlin)));
}

TEST_F(LocalServerTest, QuotesAndMarkupInNamesAreJustText) {
    Join("marlin");
    // SQL, markup, a path and a character outside ASCII. Each name must come back unchanged from a
    // login and also carry its account through a password reset.
    for (const std::string name : {"'; DROP TABLE accounts; --", "<b>\"x\"</b>\\", "../../a&b=c%", "鮫"}) {
        const Session session = Join(name);
        EXPECT_EQ(Login(name)["Username"].ToText(), name);
        EXPECT_TRUE(Redeem(name, RequestCode(session)));
    }
    // In a statement glued together from text, the quote would end the name and the dashes would
    // comment out the rest, password check included. As plain text, it is just a name that nobody
    // has.
    EXPECT_TRUE(Login("marlin' --", "").isNull());
    // The accounts table is still there after the name that spells DROP TABLE.
    EXPECT_FALSE(Login("marlin").isNull());
}

// The server sees only the digest, in which each letter outside ASCII is a "?": a password of those alone would let
// in every password of its length in other letters.
TEST_F(LocalServerTest, APasswordOfQuestionMarksAloneIsNeverSet) {
    const Session marlin = Join("marlin");
    // Each length is tried by all three ways to set a password: creating an account, changing it
    // in a session and changing it with a code. The name coral can be used again each round
    // because no creation succeeds.
    for (const std::string& password : {std::string("?"), std::string("??????"), std::string(64, '?')}) {
        const Json created = Post(
            "users", {{"action", "create"}, {"Password", Md5(password)}, {"Username", "coral"}, {"CustomData", "{}"}});
        EXPECT_FALSE(Succeeded(created)) << password;
        // The reason matters here: a refusal because the name was taken would pass the check above
        // just as well.
        EXPECT_THAT(created["message"].ToText(), HasSubstr("question marks")) << password;
        EXPECT_FALSE(Succeeded(Post("users", {{"action", "change_pwd"}, {"Password", Md5(password)}}, marlin)));
        // RequestCode runs as part of the form, so each round has a fresh code and is not refused
        // for a spent one.
        EXPECT_FALSE(Succeeded(Post("users", {{"action", "change_pwd"},
                                              {"Password", Md5(password)},
                                              {"Username", "marlin"},
                                              {"Code", RequestCode(marlin)}})));
    }
    EXPECT_FALSE(Login("marlin").isNull());
    // Question marks among other characters are allowed; only a password of nothing else is
    // refused.
    EXPECT_TRUE(Succeeded(Post("users", {{"action", "change_pwd"}, {"Password", Md5("?ab?")}}, marlin)));
}

TEST_F(LocalServerTest, AResetCodeWorksOnceForAWhileAndAllowsFewTries) {
    const Session marlin = Join("marlin");
    Join("other");

    std::string code = RequestCode(marlin);
    // Sixteen minutes, which is longer than a code lasts.
    now += 16 * 60;
    EXPECT_FALSE(Redeem("marlin", code));

    code = RequestCode(marlin);
    // An empty code counts as a try as well. Five of them use the code up, so that even the right
    // one is refused afterwards.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Redeem("marlin", ""));
    EXPECT_FALSE(Redeem("marlin", code));

    code = RequestCode(marlin);
    // A code belongs to one account. Another account's attempt fails, and leaves the code good for
    // marlin.
    EXPECT_FALSE(Redeem("other", code));
    EXPECT_TRUE(Redeem("marlin", code));
    EXPECT_FALSE(Redeem("marlin", code));
    // Redeeming a code also deletes its file, ends the session that was opened under the old
    // password and makes that password useless.
    EXPECT_FALSE(exists(folder.path() / ("reset-code-" + marlin.id + ".txt")));
    EXPECT_FALSE(Succeeded(Post("server", {{"action", "ping"}}, marlin)));
    EXPECT_TRUE(Login("marlin").isNull());
    EXPECT_FALSE(Login("marlin", "new").isNull());

    code = RequestCode(marlin);
    // A change made by the signed-in player voids a code that is still waiting. Otherwise whoever
    // held the code could undo the change.
    EXPECT_TRUE(
        Succeeded(Post("users", {{"action", "change_pwd"}, {"Password", Md5("own")}}, SignIn("marlin", "new"))));
    EXPECT_FALSE(Redeem("marlin", code));
}

TEST_F(LocalServerTest, ABoardRanksEachPlayersBestWithinTheInterval) {
    const Session ann = Join("ann");
    const Session bob = Join("bob");
    const Session cy = Join("cy");
    PostScore(ann, 900);
    // Puts ann's 900 outside each of the three intervals read below. There only her 100 counts,
    // which ranks third and so falls off the page of two.
    now += 40 * kDay;
    PostScore(ann, 100);
    PostScore(bob, 500, "Big Bob");
    // The lower score comes later and must not replace bob's 500.
    PostScore(bob, 200, "Big Bob");
    // The name cy asks for belongs to another account, so the board shows the row as cy.
    PostScore(cy, 300, "ann");

    EXPECT_THAT(Board("1"), ElementsAre("1 ann 900", "2 Big Bob 500"));
    // Ranks run on across pages: with two rows on page 1, this one starts at 3.
    EXPECT_THAT(Board("1", "0", "2"), ElementsAre("3 cy 300"));
    for (const char* interval : {"1", "2", "3"}) {
        EXPECT_THAT(Board("1", interval), ElementsAre("1 Big Bob 500", "2 cy 300")) << interval;
    }
    // Scores sent to board 1 do not show on another board.
    EXPECT_THAT(Board("2"), ElementsAre());

    // A row follows its account's new name, and never passes for a player who has joined since.
    PostScore(ann, 100, "ann");
    Post("users", Update(ann.id, "anna", "{}"), ann);
    // "Big Bob" was free when bob's scores came in. From now on it is another account's name, as
    // case does not count, and his row falls back to "bob".
    Join("big bob");
    EXPECT_THAT(Board("1"), ElementsAre("1 anna 900", "2 bob 500"));
}

TEST_F(LocalServerTest, ANewScreenNameThatIsAnotherAccountsNameIsRefusedButAKeptOneStillSaves) {
    const Session dory = Join("dory");
    // No account is called marlin yet, so this screen name can still be taken.
    const std::string taken = R"({"screenName":"marlin","Coins":1})";
    ASSERT_TRUE(Succeeded(Post("users", Update(dory.id, "dory", taken), dory)));
    Join("marlin");

    // Chosen before marlin joined: every save sends it again, and must not lose the player's data for it.
    EXPECT_TRUE(Succeeded(Post("users", Update(dory.id, "dory", R"({"screenName":"marlin","Coins":2})"), dory)));
    EXPECT_TRUE(Succeeded(Post("users", Update(dory.id, "dory", R"({"screenName":"dory"})"), dory)));
    // The exemption covers the name that the stored data already holds. The save before this one
    // replaced it with "dory", so marlin is now a new choice and is refused.
    const Json refused = Post("users", Update(dory.id, "dory", taken), dory);
    EXPECT_FALSE(Succeeded(refused));
    EXPECT_EQ(refused["message"].ToText(), "That screen name is another player's user name");
    // The refused save left the data from before it whole.
    EXPECT_EQ(Login("dory")["CustomData"].Dump(), R"({"screenName":"dory"})");
}

TEST_F(LocalServerTest, PlayTimeEarnsPointsAndMembersAPlaceOnTheRewardsBoard) {
    const Session member = Join("member");
    const Session other = Join("other");
    // This field in the account's data puts member on the rewards board. The other account reports
    // time as well but does not appear there.
    Post("users", Update(member.id, "member", R"({"spinnovarewards_optIn":1})"), member);
    // The route takes a bare form with a user id, without session or signature. It is sent past
    // Post, so a server must be running already; Join has seen to that.
    const auto report = [&](const Session& session, const char* seconds) {
        return Connect().Post("/api/v1/newtimestep", Fields{{"userid", session.id}, {"interval", seconds}})->status;
    };

    EXPECT_EQ(report(member, "20"), 200);
    EXPECT_EQ(report(member, "5"), 200);
    EXPECT_EQ(report(other, "20"), 200);
    // Neither this nor the negative time may count, which the exact total below confirms.
    EXPECT_EQ(report(member, "9999999"), 400);
    EXPECT_EQ(report(member, "-20"), 400);

    EXPECT_EQ(Json::Parse(Connect().Get("/api/v1/getconfig")->body)["Interval"].ToInt(), 20);
    // 20 and 5 seconds were accepted, which makes 25 seconds at ten points each.
    EXPECT_EQ(Connect().Get("/api/v1/getuserrewards?userid=" + member.id)->body, "250");
    // The rewards board is an ordinary board whose id the server tells, so the usual highscore
    // action reads it.
    EXPECT_THAT(Board(Connect().Get("/api/v1/getcurrentleaderboardid")->body), ElementsAre("1 member 250"));
}

TEST_F(LocalServerTest, AnotherAccountsManySignInsNeverEndASessionInUse) {
    const Session marlin = Join("marlin");
    const auto ping = [&] { return Succeeded(Post("server", {{"action", "ping"}}, marlin)); };
    // With marlin's own session this makes 256, and the server takes no more while all of them are
    // fresh.
    for (int i = 0; i < 255; ++i) ASSERT_FALSE(SignIn("Guest", "guest").token.empty()) << i;
    now += 30;
    ASSERT_TRUE(ping());

    // Every session has been used lately, so the newcomer is the one turned away.
    const Json refused = Post("users", {{"action", "login"}, {"Username", "Guest"}, {"Password", Md5("guest")}});
    EXPECT_EQ(refused["success"], Json(false));
    EXPECT_EQ(refused["message"].ToText(), "Too many players are signed in at the moment; try again in a few minutes");
    EXPECT_TRUE(ping());

    // The player's pings keep the session fresh while the others' grow old.
    for (int halfMinute = 0; halfMinute < 20; ++halfMinute) {
        // Twenty steps make ten minutes. By the end the guests' sessions have been idle for 630
        // seconds, while marlin's was used at every step.
        now += 30;
        ASSERT_TRUE(ping()) << halfMinute;
    }
    // Each newcomer now takes the place of an idle session. Had marlin's been given up, the ping
    // below would fail.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(SignIn("Guest", "guest").token.empty()) << i;
    EXPECT_TRUE(ping());
}

TEST_F(LocalServerTest, APeerOfThePortThatStallsOrTricklesIsDroppedAndThePortAnswersAgain) {
    Start(/*opensPort=*/true);
    const std::string host = Host();
    const std::string headers = "GET /api/v1/getconfig HTTP/1.1\r\nHost: " + host + "\r\n";
    // One raw connection, because an httplib client would send its requests whole.
    struct Peer {
        const char* what;
        std::string opening;
        // Such a peer sends a byte every round, so a limit on silence alone would not get rid of
        // it.
        bool trickles = false;
        int descriptor = -1;
        // Set once the server's close is noticed, by a failed send or by a read that brings
        // nothing.
        bool dropped = false;
    };
    // More peers than the port has threads: each holds one until it is dropped.
    Peer peers[] = {
        {"a byte at a time", headers + "X-Pad: ", true},
        {"nothing", ""},
        {"headers without their end", headers},
        {"a body shorter than its length",
         "POST /api/v1/newtimestep HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 100\r\n\r\nuserid=1"},
    };
    for (Peer& peer : peers) {
        peer.descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(host.substr(host.find(':') + 1))));
        ASSERT_EQ(connect(peer.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL turns a write to a closed connection into an error; a SIGPIPE would end the
        // whole test program. For the peer that says nothing, both sides of the comparison are 0.
        ASSERT_EQ(send(peer.descriptor, peer.opening.data(), peer.opening.size(), MSG_NOSIGNAL),
                  std::ssize(peer.opening));
    }

    // Each round sends the trickling peer one more byte and looks for the server's close; the bound on the rounds
    // only ends a server that never drops its peers.
    for (int round = 0; round < 600 && !std::ranges::all_of(peers, &Peer::dropped); ++round) {
        for (Peer& peer : peers) {
            if (peer.dropped) continue;
            if (peer.trickles && send(peer.descriptor, "a", 1, MSG_NOSIGNAL) != 1) peer.dropped = true;
            pollfd wait{peer.descriptor, POLLIN, 0};
            char bytes[256];
            // Each open peer gets 25 of the 100 milliseconds. With all four open a round takes up
            // to a tenth of a second, so 600 rounds come to about a minute.
            if (!peer.dropped && poll(&wait, 1, 100 / std::ssize(peers)) == 1) {
                // Zero is an orderly close and a negative result a broken connection. A positive
                // count is some answer from the server, after which the peer is looked at again in
                // the next round.
                peer.dropped = recv(peer.descriptor, bytes, sizeof bytes, MSG_DONTWAIT) <= 0;
            }
        }
    }
    for (Peer& peer : peers) {
        EXPECT_TRUE(peer.dropped) << peer.what;
        close(peer.descriptor);
    }
    // A new client is served over the port once the peers no longer hold its threads.
    EXPECT_EQ(ConnectToPort().Get("/api/v1/getcurrentleaderboardid")->status, 200);
}

TEST_F(LocalServerTest, ARequestFromAWebPageIsRefusedAndRewardsGoOnlyToAccountsThatExist) {
    Start(/*opensPort=*/true);
    const Session member = Join("member");
    const std::string host = Host();
    const auto points = [&](const std::string& id) {
        return Connect().Get("/api/v1/getuserrewards?userid=" + id)->body;
    };
    // A foreign host name with and without the right port, the right address with a wrong port,
    // and three kinds of Origin. The last entry shows that an Origin is refused even when it names
    // the server itself.
    const httplib::Headers fromPages[] = {
        {{"Host", "attacker.example"}}, {{"Host", "attacker.example:" + host.substr(host.find(':') + 1)}},
        {{"Host", "127.0.0.1:1"}},      {{"Origin", "http://attacker.example"}},
        {{"Origin", "null"}},           {{"Host", host}, {"Origin", "http://" + host}},
    };
    for (const httplib::Headers& headers : fromPages) {
        const std::string what = headers.begin()->first + ": " + headers.begin()->second;
        const Fields step{{"userid", member.id}, {"interval", "20"}};
        EXPECT_EQ(ConnectToPort().Post("/api/v1/newtimestep", headers, step)->status, 403) << what;
        EXPECT_EQ(ConnectToPort().Get("/api/v1/getuserrewards?userid=" + member.id, headers)->status, 403) << what;
        EXPECT_EQ(ConnectToPort().Post("/server.php", headers, Fields{{"action", "info"}})->status, 403) << what;
    }
    // None of the refused steps counted; a single one would have been worth 200 points.
    EXPECT_EQ(points(member.id), "0");

    // Ids are handed out in order, so this is the id of the next account to join. Time reported
    // for it beforehand must be refused, or the newcomer would start with points.
    const std::string nextId = std::to_string(std::stoll(member.id) + 1);
    EXPECT_EQ(Connect().Post("/api/v1/newtimestep", Fields{{"userid", nextId}, {"interval", "20"}})->status, 400);
    EXPECT_EQ(Join("newcomer").id, nextId);
    EXPECT_EQ(points(nextId), "0");
    // The same step without a page's headers is accepted, so those headers were the reason for the
    // refusals.
    EXPECT_EQ(Connect().Post("/api/v1/newtimestep", Fields{{"userid", member.id}, {"interval", "20"}})->status, 200);
    EXPECT_EQ(points(member.id), "200");
}

TEST_F(LocalServerTest, TextThatIsNotUtf8AndNumbersOutsideTheGamesRangeAreRefusedWithTheReason) {
    const Session ann = Join("ann");
    // The byte 0xff cannot occur anywhere in UTF-8.
    const std::string notText = "\xff\xfe\xc3\x28";
    // Takes the value as text, unlike PostScore, so that it can lie outside the range of an int,
    // and returns the reply.
    const auto score = [&](const std::string& value) {
        return Post("leaderboards", {{"action", "score"}, {"IdLeaderboard", "1"}, {"Score", value}}, ann);
    };
    // The value goes into the JSON as it stands, so a test can pass a fraction, an exponent or a
    // quoted string.
    const auto credits = [&](const std::string& value) {
        return Post("users", Update(ann.id, "ann", R"({"Coins":)" + value + "}"), ann);
    };
    // The upper limit is the largest signed 32-bit number. Cut down to 32 bits,
    // -9223372036854775808 would become 0 and look valid, so the range has to be checked on the
    // full value.
    const std::pair<Json, const char*> refused[] = {
        {Create(notText), "Username is not valid UTF-8 text"},
        {Post("users", Update(ann.id, notText, "{}"), ann), "Username is not valid UTF-8 text"},
        {Post("users", Update(ann.id, "ann", R"({"Notes":")" + notText + "\"}"), ann),
         "CustomData is not valid UTF-8 text"},
        {Post("mail",
              {{"action", "send"}, {"Username", "ann"}, {"Subject", "hi"}, {"Message", notText}, {"IsPublic", "0"}},
              ann),
         "Message is not valid UTF-8 text"},
        {score("9223372036854775807"), "A score is a whole number from 0 to 2147483647"},
        {score("-9223372036854775808"), "A score is a whole number from 0 to 2147483647"},
        {score("2147483648"), "A score is a whole number from 0 to 2147483647"},
        {score("-1"), "A score is a whole number from 0 to 2147483647"},
        {credits("-5000"), "Credits are a whole number from 0 to 2147483647"},
        {credits("1e300"), "Credits are a whole number from 0 to 2147483647"},
        {credits("12.5"), "Credits are a whole number from 0 to 2147483647"},
        {credits("2147483648"), "Credits are a whole number from 0 to 2147483647"},
        {credits(R"("lots")"), "Credits are a whole number from 0 to 2147483647"},
    };
    for (const auto& [reply, reason] : refused) {
        EXPECT_EQ(reply["success"], Json(false)) << reason;
        EXPECT_EQ(reply["message"].ToText(), reason);
    }
    // Nothing of the refused forms was kept: no account, no data and no row on the board.
    EXPECT_TRUE(Login(notText).isNull());
    EXPECT_EQ(Login("ann")["CustomData"].Dump(), "{}");
    EXPECT_THAT(Board("1"), ElementsAre());

    // The limit itself still belongs to the range.
    EXPECT_TRUE(Succeeded(score("2147483647")));
    EXPECT_TRUE(Succeeded(credits("2147483647")));
    EXPECT_THAT(Board("1"), ElementsAre("1 ann 2147483647"));
    EXPECT_EQ(Login("ann")["CustomData"].Dump(), R"({"Coins":2147483647})");
}

TEST_F(LocalServerTest, AFullDiskIsToldAndTheFirstSaveAfterItKeepsEverything) {
    FaultyDisk disk;
    const Session marlin = Join("marlin");
    ASSERT_TRUE(Succeeded(Post("users", Update(marlin.id, "marlin", R"({"Coins":100})"), marlin)));

    // Saves fail from here until Empty.
    disk.Fill();
    const Json refused = Post("users", Update(marlin.id, "marlin", R"({"Coins":250})"), marlin);
    EXPECT_EQ(refused["success"], Json(false));
    EXPECT_EQ(refused["message"].ToText(), "The disk that holds the game's data is full");
    // Being seen is not worth a session: the player stays signed in for the saves to come.
    now += 60;
    EXPECT_TRUE(Succeeded(Post("server", {{"action", "ping"}}, marlin)));
    // Signing in works on the full disk too, and gives the last save that was acknowledged.
    EXPECT_EQ(Login("marlin")["CustomData"].Dump(), R"({"Coins":100})");
    // The log has the database's own words, while the player was given a plain sentence.
    EXPECT_THAT(Logged(), HasSubstr("users.php \"update\" failed: database or disk is full"));

    disk.Empty();
    EXPECT_TRUE(Succeeded(Post("users", Update(marlin.id, "marlin", R"({"Coins":400})"), marlin)));
    // The restart shows that the save reached the disk and not just the memory of the running
    // server.
    Start();
    EXPECT_EQ(Login("marlin")["CustomData"].Dump(), R"({"Coins":400})");
}

TEST_F(LocalServerTest, DamagedAccountDataIsToldAsSuchKeptAndItsRowLogged) {
    const Session marlin = Join("marlin");
    // The edit below is made while no server has the file open, and the next one reads it afresh.
    server.reset();
    // Cuts the stored JSON short by its closing brace. The connection is a temporary that closes
    // with this statement, so the copy taken next holds the finished change.
    SQLite::Database(folder.path() / "backend.sqlite", SQLite::OPEN_READWRITE)
        .exec("UPDATE accounts SET custom_data = '{\"Coins\":12' WHERE name = 'marlin'");
    const std::string spoiled = TextOfFile(folder.path() / "backend.sqlite");
    Start();

    const Json refused = Post("users", {{"action", "login"}, {"Username", "marlin"}, {"Password", Md5("pw")}});
    EXPECT_EQ(refused["success"], Json(false));
    EXPECT_EQ(refused["message"].ToText(), "The saved data of this account is damaged, and has been kept as it is");
    // The row in the log is the account's id, by which the record can be found in the database.
    EXPECT_THAT(Logged(), HasSubstr(R"(the account "marlin" (row )" + marlin.id + ")"));
    // Stopped before the comparison, so that a write during shutdown would be noticed too.
    server.reset();
    EXPECT_EQ(TextOfFile(folder.path() / "backend.sqlite"), spoiled);
}

TEST_F(LocalServerTest, ADamagedDatabaseIsReportedAndLeftAlone) {
    // Replaces the whole file, so that not even the database header is left.
    const auto junk = [](const std::filesystem::path& file) { std::ofstream(file) << std::string(4096, 'x'); };
    // The accounts' rows share one page, which nothing reads until someone signs in.
    const auto spoilPage = [](const std::filesystem::path& file) {
        SQLite::Database database(file);
        // SQLite counts pages from 1, hence the page - 1 below: page 5 of a file with pages of
        // 4096 bytes starts at byte 16,384.
        const std::int64_t page = database.execAndGet("SELECT rootpage FROM sqlite_schema WHERE name = 'accounts'");
        const std::int64_t size = database.execAndGet("PRAGMA page_size");
        // Opened for both reading and writing, which keeps the rest of the file; an output stream
        // alone would empty it. Just four bytes of the one page change.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
            .seekp((page - 1) * size)
            .write("\xff\xff\xff\xff", 4);
    };
    for (const auto& spoil : {std::function(junk), std::function(spoilPage)}) {
        const std::filesystem::path file = folder.path() / "backend.sqlite";
        Start();
        Join("marlin");
        server.reset();
        spoil(file);
        const std::string spoiled = TextOfFile(file);
        // Start itself has to throw, before anybody signs in and touches the page. No server is
        // left afterwards.
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("are damaged")));
        EXPECT_EQ(TextOfFile(file), spoiled);
        // Takes the data folder itself away as well, so the next round begins with a new database.
        std::filesystem::remove_all(folder.path());
    }
}

// On a Unix system a deleted or replaced file lives on for the process that has it open. Saves
// would go on succeeding there and be lost with the server, so it has to notice that the path no
// longer leads to its file.
TEST_F(LocalServerTest, ASaveToADatabaseTakenAwayIsRefusedAndLogged) {
    const std::filesystem::path file = folder.path() / "backend.sqlite";
    const std::filesystem::path kept = folder.path() / "kept.sqlite";
    const struct {
        const char* change;
        std::function<void()> takeAway;
    } cases[] = {
        {"deleted", [&] { std::filesystem::remove(file); }},
        {"replaced by a copy",
         [&] {
             // The copy has the same content but is another file, so comparing contents would not
             // reveal the exchange.
             std::filesystem::copy_file(file, kept);
             std::filesystem::rename(kept, file);
         }},
    };
    for (const auto& [change, takeAway] : cases) {
        SCOPED_TRACE(change);
        Start();
        const Session marlin = Join("marlin");
        ASSERT_TRUE(Succeeded(Post("users", Update(marlin.id, "marlin", R"({"Coins":100})"), marlin)));
        takeAway();

        const Json refused = Post("users", Update(marlin.id, "marlin", R"({"Coins":250})"), marlin);
        EXPECT_EQ(refused["success"], Json(false));
        EXPECT_EQ(refused["message"].ToText(),
                  "The file that holds the game's data has been moved, deleted or replaced");
        EXPECT_THAT(Logged(), HasSubstr("users.php \"update\" failed: " + file.string() + " is no longer the file"));
        // The player stays signed in, for the saves that follow once the file is back.
        now += 60;
        EXPECT_TRUE(Succeeded(Post("server", {{"action", "ping"}}, marlin)));
        server.reset();
        std::filesystem::remove_all(folder.path());
        // Otherwise the next case could pass on the line that this one logged.
        logged.clear();
    }
}

TEST_F(LocalServerTest, AFileMovedAwayInPlayKeepsWhatWasSavedAndTheFileInItsPlaceKeepsItsOwn) {
    const std::filesystem::path file = folder.path() / "backend.sqlite";
    const std::filesystem::path kept = folder.path() / "kept.sqlite";
    const ScratchFolder elsewhere;
    // Starts a server and destroys it in the same statement, just to have it create a database
    // without marlin in the other folder.
    LocalServer{{.dataFolder = elsewhere.path()}};
    const Session marlin = Join("marlin");
    ASSERT_TRUE(Succeeded(Post("users", Update(marlin.id, "marlin", R"({"Coins":100})"), marlin)));

    std::filesystem::rename(file, kept);
    // The path now leads to a sound database that is not the one the running server has open.
    std::filesystem::copy_file(elsewhere.path() / "backend.sqlite", file);
    EXPECT_FALSE(Succeeded(Post("users", Update(marlin.id, "marlin", R"({"Coins":250})"), marlin)));
    server.reset();

    // The moved file holds the last acknowledged save and nothing of the refused one.
    EXPECT_EQ(SQLite::Database(kept).execAndGet("SELECT custom_data FROM accounts WHERE name = 'marlin'").getString(),
              R"({"Coins":100})");
    Start();
    // No account of the old server was written into the file that took the place.
    EXPECT_TRUE(Login("marlin").isNull());
}

}  // namespace
}  // namespace reef::backend
