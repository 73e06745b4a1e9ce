#include <SQLiteCpp/Database.h>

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
    ServerTroubleTest() { Launch(); }

    void Save(int credits) {
        Player().AddCredits(credits);
        Player().SavePlayerData();
        Settle();
    }
    bool NoticeShown() { return Object("Save Notice").activeSelf(); }

    FaultyDisk disk;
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
    Save(1);
    EXPECT_EQ(Shown("Save Notice Text"), "Tu progreso vuelve a guardarse.");
    Step(static_cast<int>(6 / frameTime));
    EXPECT_FALSE(NoticeShown());

    const int credits = Player().credits;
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
    EXPECT_EQ(Logged("The account's progress could not be saved: The disk that holds the game's data is full"), 1);
    disk.Empty();
    Save(3);
    Save(4);
    EXPECT_EQ(Logged("The account's progress is saved again"), 1);
}

TEST_F(ServerTroubleTest, AnAccountsFileDeletedInPlayIsToldAtTheNextSave) {
    Join("marlin");
    Save(100);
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
    Player().saveEnded.Invoke(false, "");
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Shown("Save Notice Text"), "Your progress is not being saved.");
}

TEST_F(ServerTroubleTest, DamagedAccountDataIsToldAtTheSignInAndLoggedBesideTheRefusal) {
    Join("marlin");
    SignOut();
    Restart();
    server.reset();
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
    peer.Answer({.hangsUp = true});
    Launch(peer.url());
    Settle();
    EXPECT_EQ(Shown("Looking For Server"), "The server did not answer.");
}

}  // namespace
}  // namespace reef
