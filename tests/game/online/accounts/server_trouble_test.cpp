/*
 * Runs the sign-in scene against a local server that meets a full disk, a deleted or damaged
 * accounts file, stalled connections or a dropped connection. Tests usually join as a player,
 * bring on the trouble, then save or sign in and read the notice, the status label or the log.
 * Where progress must survive, the test notes the credits, launches again on the same folder and
 * signs in to compare them.
 */
#include <SQLiteCpp/Database.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "account_test.h"
#include "engine/services/localization.h"
#include "support/faulty_disk.h"
#include "support/http_peer.h"

namespace reef {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The local server in trouble of its own: a disk without space, data that cannot be read, no answer at all.
class ServerTroubleTest : public AccountTest {
protected:
    // Every test starts on the sign-in scene; one that needs another server or an open port
    // launches a second time.
    ServerTroubleTest() { Launch(); }

    // The balance changes first, so each save carries something new, and Settle leaves time for
    // the outcome to reach the notice.
    void Save(int credits) {
        Player().AddCredits(credits);
        Player().SavePlayerData();
        Settle();
    }
    bool NoticeShown() { return Object("Save Notice").activeSelf(); }

    FaultyDisk disk;
};

/// A peer of the loopback port that has begun a request and sends no more for as long as it lives.
class SlowPeer {
public:
    explicit SlowPeer(const std::string& url) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // The blank line that ends HTTP headers is left out, so the server has to regard the
        // request as unfinished.
        const std::string start = "POST /server.php HTTP/1.1\r\nHost: " + url.substr(7, url.size() - 8) + "\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into a failed expectation instead of a
        // signal that ends the test program.
        EXPECT_EQ(send(descriptor, start.data(), start.size(), MSG_NOSIGNAL), std::ssize(start));
    }
    ~SlowPeer() { close(descriptor); }
    // A copy would close the same descriptor a second time.
    SlowPeer(const SlowPeer&) = delete;
    SlowPeer& operator=(const SlowPeer&) = delete;

private:
    int descriptor;
};

TEST_F(ServerTroubleTest, AFullDiskInPlayIsToldAndTheFirstSaveAfterItKeepsEverything) {
    Join("marlin");
    Save(100);
    EXPECT_FALSE(NoticeShown());

    disk.Fill();
    Save(1168);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Shown("Save Notice Text"),
              "The disk that holds the game’s data is full. Your progress is not being saved.");
    // The notice is already open, so its text has to change in place.
    Service<Localization>().SetLanguage("Spanish");
    EXPECT_EQ(Shown("Save Notice Text"),
              "El disco que guarda los datos del juego está lleno. Tu progreso no se está guardando.");
    Save(2);
    EXPECT_TRUE(NoticeShown());
    // The automatic ping goes on, and keeps the player signed in.
    Step(static_cast<int>(31 / frameTime));
    EXPECT_TRUE(ValtorManager::localUser()->authenticated());
    EXPECT_FALSE(Object("Connection Lost").activeSelf());

    disk.Empty();
    // The balance kept growing while saves failed, so this one success must store 100 + 1168 + 2 +
    // 1 = 1271 credits above the start.
    Save(1);
    EXPECT_EQ(Shown("Save Notice Text"), "Tu progreso vuelve a guardarse.");
    Step(static_cast<int>(6 / frameTime));
    EXPECT_FALSE(NoticeShown());

    // Read before Launch, which replaces the running game and its player.
    const int credits = Player().credits;
    Launch();
    SignIn("marlin");
    EXPECT_EQ(Player().credits, credits);
}

TEST_F(ServerTroubleTest, DozensOfSlowPeersOnThePortNeitherDelayNorSignOutThePlayer) {
    // Launch reads this flag when it creates the server, so the server from the constructor has to
    // be replaced.
    serverOpensPort = true;
    Launch();
    Join("marlin");
    std::vector<std::unique_ptr<SlowPeer>> peers;
    // Held by pointer because a SlowPeer can be neither copied nor moved when the vector grows.
    for (int i = 0; i < 40; ++i) peers.push_back(std::make_unique<SlowPeer>(server->url()));

    // Several pings and saves, each of which must be answered before the frame goes on.
    for (int minute = 0; minute < 2; ++minute) {
        Save(100);
        EXPECT_FALSE(NoticeShown());
        Step(static_cast<int>(61 / frameTime));
        ASSERT_TRUE(ValtorManager::localUser()->authenticated()) << minute;
    }
    EXPECT_FALSE(Object("Connection Lost").activeSelf());

    const int credits = Player().credits;
    peers.clear();
    Launch();
    SignIn("marlin");
    EXPECT_EQ(Player().credits, credits);
}

TEST_F(ServerTroubleTest, AFailingSaveIsLoggedOnceWithItsCauseAndSoIsItsRecovery) {
    Join("marlin");
    Save(100);
    disk.Fill();
    Save(1);
    Save(2);
    // Two saves fail but one line is expected: the log marks the change of state, not each
    // attempt.
    EXPECT_EQ(Logged("The account's progress could not be saved: The disk that holds the game's data is full"), 1);
    disk.Empty();
    Save(3);
    Save(4);
    EXPECT_EQ(Logged("The account's progress is saved again"), 1);
}

TEST_F(ServerTroubleTest, AnAccountsFileDeletedInPlayIsToldAtTheNextSave) {
    Join("marlin");
    Save(100);
    // On POSIX systems a program that holds a deleted file open can still write to it, so
    // successful writes alone would not reveal the loss.
    std::filesystem::remove(folder.path() / "backend.sqlite");

    Save(5);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Shown("Save Notice Text"),
              "The file that holds the game’s data has been moved, deleted or replaced. Your progress is not being "
              "saved.");
    Service<Localization>().SetLanguage("Spanish");
    EXPECT_EQ(Shown("Save Notice Text"),
              "El archivo que guarda los datos del juego se ha movido, borrado o sustituido. Tu progreso no se está "
              "guardando.");
}

TEST_F(ServerTroubleTest, ASaveThatFailsWithoutAReasonIsToldInTheSentenceAlone) {
    Join("marlin");
    // Raised by hand, so only the wording of the notice is tested.
    Player().saveEnded.Invoke(false, "");
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Shown("Save Notice Text"), "Your progress is not being saved.");
}

TEST_F(ServerTroubleTest, DamagedAccountDataIsToldAtTheSignInAndLoggedBesideTheRefusal) {
    Join("marlin");
    SignOut();
    // Game and server are both shut down before the database is edited, so neither has it in use
    // or writes over the change.
    Restart();
    server.reset();
    // Name and password stay as they were, so a refusal can only come from the unreadable
    // custom_data.
    SQLite::Database(folder.path() / "backend.sqlite", SQLite::OPEN_READWRITE)
        .exec("UPDATE accounts SET custom_data = 'Coins: 12' WHERE name = 'marlin'");

    Launch();
    SignIn("marlin");
    EXPECT_THAT(Shown("Login Status"), HasSubstr("The saved data of this account is damaged"));
    EXPECT_THAT(Shown("Login Status"), Not(HasSubstr("password")));
    EXPECT_EQ(Logged("Login failed: Incorrect username or password."), 1);
    EXPECT_EQ(Logged("Why the server refused: The saved data of this account is damaged"), 1);
}

TEST_F(ServerTroubleTest, AServerThatNeverAnsweredIsNoLongerLookedFor) {
    AllowErrors("Failed to get Valtor server info");
    EXPECT_EQ(Shown("Looking For Server"), "Looking for the server…");
    HttpPeer peer;
    // Set before Launch, so that even the first request is cut off.
    peer.Answer({.hangsUp = true});
    Launch(peer.url());
    Settle();
    EXPECT_EQ(Shown("Looking For Server"), "The server did not answer.");
}

}  // namespace
}  // namespace reef
