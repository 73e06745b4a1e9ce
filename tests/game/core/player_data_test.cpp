/*
 * Runs the player's data through a full cycle of registering, signing in, loading, playing a
 * round, saving and coming back, against a local back end with its files in a scratch folder. The
 * server and folder outlast a relaunch of the world, so whatever is read after one must have been
 * stored. Requests are answered over the following steps, which is why the helpers step after each
 * of them. Further tests cover the limits of the figures, the audio preferences and the inventory
 * screen.
 */
#include <climits>

#include <SQLiteCpp/Database.h>

#include "engine/audio/audio_mixer.h"
#include "engine/services/preferences.h"
#include "engine/services/remote_configuration.h"
#include "engine/services/settings.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/inventory/inventory_screen.h"
#include "game/core/inventory/inventory_screen_button.h"
#include "game/core/inventory/player_inventory.h"
#include "game/core/player_data/account_screens.h"
#include "game/core/player_data/json_helper.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/player_data/remote_config.h"
#include "game/core/screens/ui_manager.h"
#include "game/online/client/valtor_demo_user.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "support/http_peer.h"
#include "support/local_backend.h"
#include "support/world_test.h"

namespace reef {
namespace {

// Stands in for the account screens on the Player object, ignoring the texts and counting the
// leaderboard posts.
class BareAccountScreens : public Component, public AccountScreens {
public:
    bool isNewUser = false;
    int posts = 0;

    void ShowLoginStatus(const std::string&) override {}
    void ShowRegisterStatus(const std::string&) override {}
    void ShowPasswordHint(const std::string&) override {}
    // Reading the flag clears it: the first call after setting it returns true and the next one
    // false, so only one caller can treat the player as new.
    bool TakeIsNewUser() override { return std::exchange(isNewUser, false); }
    void LeaderboardsPost() override { ++posts; }

    DESCRIBE(BareAccountScreens)
};

REGISTER(BareAccountScreens)

/// The player's data against the local back end.
class PlayerDataTest : public WorldTest {
protected:
    // The server and folder are already built when the constructor's body runs.
    PlayerDataTest() { Launch(); }
    // The body of the destructor runs before the members are destroyed, so the world is restarted
    // while the server and its folder still exist.
    ~PlayerDataTest() override { Restart(); }

    // Starts a fresh world on the same server, so accounts survive but everything in memory is
    // lost. The back end and the item definitions have to be in place before Build makes the
    // components that use them. Both Refs are then set again, as the old ones belong to the world
    // before.
    void Launch() {
        Restart();
        UseBackend(server);
        ProvideDataFile("definitions/items",
                        "{Medkit: {type: InventoryItemData, machineName: kit, stackSize: 2},"
                        " Hat: {type: InventoryItemData, stackSize: 1}}");
        Build(R"(
          - name: Player
            components:
              PlayerManager: {startingMoney: 1}
              PlayerInfo: {audioMixer: {exposedParameters: {AUDIO_VOLUME_MASTER: 0, AUDIO_VOLUME_MUSIC: 0,
                           AUDIO_VOLUME_ACTION: 0, AUDIO_VOLUME_SLOTS: 0, AUDIO_VOLUME_UI: 0}}}
              BareAccountScreens:
              PlayerStore: {storeInventoryItems: [definitions/items#Medkit, definitions/items#Hat]}
              PlayerInventory: {playerStore: .}
              ValtorManager:)");
        info = On<PlayerInfo>("Player");
        manager = On<PlayerManager>("Player");
        EXPECT_TRUE(RunUntil(ValtorManager::isInitialized));
    }

    // Creates the account with its first custom data, gives the server two steps to answer, and
    // then signs in as that user. Loading the data is left to the test.
    void Register(const std::string& name, std::string_view customData = "{}") {
        const auto user = std::make_shared<User>();
        user->userName = name;
        user->password = "guest";
        user->customData = Json::Parse(customData);
        user->Update({});
        Step(2);
        SignIn(name);
    }

    /// Custom data that the local server would refuse, as another server, or an older one, could have kept it.
    void Store(const std::string& name, const std::string& customData) {
        SQLite::Database database(folder.path() / "backend.sqlite", SQLite::OPEN_READWRITE);
        // Changes the stored row only: a user who is signed in sees it after signing in again, and
        // a name without an account changes nothing and raises no error.
        SQLite::Statement update(database, "UPDATE accounts SET custom_data = ? WHERE name = ?");
        update.bind(1, customData);
        update.bind(2, name);
        update.exec();
    }

    void SignIn(const std::string& name) {
        ValtorManager::platform().Authenticate<ValtorDemoUser>(name, "guest", {});
        Step(2);
        // A failed ASSERT leaves only this helper; the calling test goes on with the wrong user.
        ASSERT_EQ(ValtorManager::localUser()->userName, name);
    }

    // The first two steps let saves that are still under way reach the server before the world is
    // torn down.
    void ComeBackAs(const std::string& name) {
        Step(2);
        Launch();
        SignIn(name);
        info->LoadPlayerData();
    }

    // Makes a player's shark and waits two steps for the stored data to be applied to it. The
    // maximum health of 10 is what it has if no stored character replaces it.
    TarvoActor& StartRound() {
        auto& shark = Make<TarvoActor>("isPlayerCharacter: true, characterDefinition: {maxHealth: 10}");
        Step(2);
        return shark;
    }

    // The folder has to be declared before the server: the server is built from its path, and is
    // destroyed before it, as members go in reverse order.
    ScratchFolder folder;
    backend::LocalServer server{{.dataFolder = folder.path()}};
    Ref<PlayerInfo> info;
    Ref<PlayerManager> manager;
};

TEST_F(PlayerDataTest, StoredValuesThatAreMissingOrOddLoadAsDefaults) {
    struct Case {
        const char* stored;
        int credits, lines, bet, optIn;
    };
    // A missing or unreadable value gives the defaults of 10000 credits, 14 lines, bet 3 and -1
    // for the opt-in. Coins of -5 are raised to 0, indices of 0 give the defaults, an opt-in of 2
    // counts as 0, and the text "77" is accepted as a number.
    const Case cases[] = {
        {R"({"a":1})", 10000, 14, 3, -1},
        {R"({"Coins":-5,"shark_payLinesIndex":0,"shark_betAmountIndex":0,"spinnovarewards_optIn":2})", 0, 14, 3, 0},
        {R"({"Coins":"77","shark_payLinesIndex":4,"shark_betAmountIndex":1,"spinnovarewards_optIn":1})", 77, 4, 1, 1},
        {R"({"Coins":"lots","shark_payLinesIndex":99999999999,"spinnovarewards_optIn":[]})", 10000, 14, 3, -1},
        {R"({"Coins":9223372036854775807})", 10000, 14, 3, -1},
    };
    for (int number = 0; const Case& row : cases) {
        const std::string name = "user" + std::to_string(++number);
        Register(name);
        Store(name, row.stored);
        // Register has already signed in with empty data, so a second sign-in is needed to fetch
        // the values just stored.
        SignIn(name);
        info->LoadPlayerData();
        EXPECT_EQ(std::tuple(info->credits, info->payLinesIndex, info->betAmountIndex, manager->rewardsOptInStatus),
                  std::tuple(row.credits, row.lines, row.bet, row.optIn))
            << row.stored;
    }
    // Each save replaces them, so the log keeps what was stored.
    EXPECT_EQ(Logged("counts as absent"), 4);
    // The four values counted above are the last row's Coins and the three in the row before it.
    // The empty list for the opt-in is the one not checked by its own message.
    EXPECT_EQ(Logged(R"(The account's Coins of "lots" is not a whole number)"), 1);
    EXPECT_EQ(Logged("The account's shark_payLinesIndex of 99999999999 is out of range"), 1);
    EXPECT_EQ(Logged("The account's Coins of 9223372036854775807 is out of range"), 1);
    EXPECT_EQ(RemoteConfig::GetInt("new_player_starting_coins"), manager->startingMoney);
}

TEST_F(PlayerDataTest, ANewPlayerGetsTheStartingCreditsWhicheverComesFirst) {
    for (const bool savesFirst : {true, false}) {
        const std::string name = savesFirst ? "saver" : "loader";
        // Coins is stored as 0 and not left out, so the 10000 cannot come from the default for a
        // missing value.
        Register(name, R"({"Coins":0})");
        On<BareAccountScreens>("Player").isNewUser = true;
        // A save ahead of the load must neither use up the new-user flag nor keep the load from
        // granting the credits.
        if (savesFirst) info->SavePlayerData();
        info->LoadPlayerData();
        EXPECT_EQ(info->credits, 10000);
        ComeBackAs(name);
        // The relaunched scene has the flag at false again, so the credits now come from the
        // server.
        EXPECT_EQ(info->credits, 10000);
    }
}

TEST_F(PlayerDataTest, StartingCreditsBelowZeroFromTheRemoteConfigurationAreNone) {
    HttpPeer peer;
    peer.Answer({R"({"new_player_starting_coins": -5})"});
    Service<Settings>().remoteConfig.url = peer.url();
    Service<RemoteConfiguration>().Fetch();
    Step(3);
    // The negative amount from the remote configuration is raised to 0, whereas the same field in
    // scene text is refused with an error, as the end of this test shows.
    EXPECT_EQ(manager->startingMoney, 0);

    Register("newcomer", R"({"Coins":0})");
    On<BareAccountScreens>("Player").isNewUser = true;
    info->LoadPlayerData();
    EXPECT_EQ(info->credits, 0);

    EXPECT_THAT(
        [&] { Build("- {name: Odd, components: {PlayerManager: {startingMoney: -1}}}"); },
        testing::ThrowsMessage<DataError>(testing::StartsWith("(text):1: object \"Odd\": startingMoney is -1")));
}

TEST_F(PlayerDataTest, OverlappingSavesAllArrive) {
    Register("marlin", R"({"TotalTimePlayed":5})");
    info->LoadPlayerData();
    info->credits = 1;
    // The end of the game saves the credits and posts to the leaderboard. The rating is saved
    // before any step has passed, so the two saves overlap.
    GameEvents::eventGameOver.Invoke();
    EXPECT_EQ(On<BareAccountScreens>("Player").posts, 1);
    info->hasOptedToReview = true;
    info->UpdatePlayerRatingSettings();
    Step();
    info->credits = 2;
    info->SavePlayerCredits();

    ComeBackAs("marlin");
    // Had one save sent an outdated copy of all the data, either the credits or the review flag
    // would have been lost.
    EXPECT_EQ(info->credits, 2);
    EXPECT_TRUE(info->hasOptedToReview);
    // A key that was in the data at registration is no longer there after the saves.
    EXPECT_FALSE(info->user->customData.Has("TotalTimePlayed"));
}

TEST_F(PlayerDataTest, NothingIsSavedForTheGuestOrBeforeTheLoad) {
    Register("first");
    info->LoadPlayerData();
    EXPECT_TRUE(info->SavePlayerData());
    // Having loaded the first player's data does not count for the second: saving is refused until
    // a load follows the new sign-in.
    Register("second");
    EXPECT_FALSE(info->SavePlayerData());
    SignIn("Guest");
    info->LoadPlayerData();
    // For the guest even a load does not help, and neither way of saving may return true.
    EXPECT_FALSE(info->SavePlayerData() || info->SavePlayerCredits());
}

TEST_F(PlayerDataTest, FiguresStopAtTheEndOfTheirRangeAndANewGameClearsThem) {
    // The second round would overflow an int, as each figure already stands at INT_MAX, so the
    // additions have to stop there.
    for (int twice = 0; twice < 2; ++twice) {
        info->AddCredits(INT_MAX);
        GameEvents::eventPlayerScoreIncrease.Invoke(INT_MAX);
        GameEvents::eventIncreaseSlotEarnings.Invoke(INT_MAX);
    }
    EXPECT_EQ(std::tuple(info->credits, info->score, info->slotEarnings), std::tuple(INT_MAX, INT_MAX, INT_MAX));
    GameEvents::eventStartNewGame.Invoke();
    // A new game clears the score and the slot earnings, but the credits stay and are passed on to
    // the shark of the next round.
    EXPECT_EQ(std::tuple(info->credits, info->score, info->slotEarnings), std::tuple(INT_MAX, 0, 0));
    EXPECT_EQ(StartRound().character->premiumCurrency, INT_MAX);
}

TEST_F(PlayerDataTest, ASavedInventoryLoadsAndDoesNotGrowFromRoundToRound) {
    Register("marlin");
    info->LoadPlayerData();
    StartRound();
    for (const char* item : {"Medkit", "Medkit", "Hat"}) {
        manager->inventory->AddItemToInventory(manager->inventory->GetInventoryItemData(item), 0);
    }
    manager->inventory->SavePlayerInventory();

    ComeBackAs("marlin");
    // The first shark is destroyed and a second round begun, so the inventory is loaded twice. If
    // loading added to what was there, the quantities would double.
    DestroyNow(StartRound().gameObject());
    TarvoActor& shark = StartRound();
    const auto& entries = manager->inventory->playerInventoryItems;
    ASSERT_EQ(entries.size(), 2u);
    // Each Medkit adds a stack of 2, so two of them make 4 in one entry, and the Hat adds 1.
    EXPECT_EQ(std::pair(entries[0].quantity, entries[1].quantity), std::pair(4, 1));

    shark.character->serializedInventory = R"({"playerInventoryItems":[{"machineName":"kit","quantity":"x"}]})";
    // A quantity that is not a number makes the load fail, and the next line shows that the
    // entries from before are still there.
    EXPECT_FALSE(manager->inventory->LoadPlayerInventory());
    EXPECT_EQ(JsonHelper::FromJson<InventoryEntry>(JsonHelper::ToJson(entries)).at(0).quantity, 4);
}

TEST_F(PlayerDataTest, ACharacterThatCannotBeReadCountsAsAbsent) {
    // The stored character is cut off in the middle of its JSON, so the shark keeps the 10 from
    // its own definition.
    Register("marlin", R"({"shark_character":"{\"maxHealth\":"})");
    info->LoadPlayerData();
    EXPECT_EQ(StartRound().character->maxHealth, 10);
    EXPECT_EQ(Logged("character cannot be read"), 1);
}

// What the data of a new character may hold does not bind one that a round stored: a bite can leave health below 0.
TEST_F(PlayerDataTest, AStoredCharacterAndPreferencesLoadAsTheyWereKept) {
    Register("marlin", R"({"shark_character":"{\"health\":250,\"maxHealth\":10,\"energy\":-6,\"maxEnergy\":5,)"
                       R"(\"experience\":-15,\"score\":-10,\"level\":-2,\"premiumCurrency\":-3}"})");
    Service<Preferences>().SetFloat(setting_keys::kLeftHorizontalSensitivity, -2);
    Service<Preferences>().SetInt(setting_keys::kCameraStyle, -1);
    info->LoadPlayerData();
    info->LoadDeviceSettings();
    AssetRef<ActorCharacterData> loaded;
    // The listener has to be added before the round starts, since the character is handed out when
    // a shark appears and not during LoadPlayerData.
    GameEvents::eventPlayerCharacterDataLoaded.AddListener(
        info.Get(), [&](const AssetRef<ActorCharacterData>& character) { loaded = character; });
    StartRound();
    ASSERT_TRUE(loaded);
    // Health stays at 250 though the maximum is 10, and energy at -6, so nothing is clamped on
    // loading.
    EXPECT_EQ(std::tuple(loaded->health, loaded->maxHealth, loaded->energy, loaded->maxEnergy),
              std::tuple(250.0f, 10.0f, -6.0f, 5.0f));
    EXPECT_EQ(std::tuple(loaded->experience, loaded->score, loaded->level, loaded->premiumCurrency),
              std::tuple(-15, -10, -2, -3));
    EXPECT_EQ(std::pair(info->leftHorizontalSensitivity, info->cameraStyle), std::pair(-2.0f, -1));
}

TEST_F(PlayerDataTest, TheMixerFollowsThePreferences) {
    const auto level = [this](const char* parameter) { return info->audioMixer->GetFloat(parameter).value(); };
    // Volumes become decibels as 30 times their base-10 logarithm: 0.9 gives -1.37 and 0.1 gives
    // -30. Zero has no logarithm and is set to -80.
    EXPECT_NEAR(level("AUDIO_VOLUME_ACTION"), -1.37f, 0.01f);

    Service<Preferences>().SetString("AUDIO_TOGGLE_MUSIC", "False");
    Service<Preferences>().SetFloat("AUDIO_VOLUME_MASTER", 0);
    Service<Preferences>().SetFloat("AUDIO_VOLUME_UI", 0.1f);
    info->LoadDeviceSettings();
    // Music is switched off by the preference, so setting its volume must not make it audible.
    info->SetMusicVolume(1);
    EXPECT_EQ(level("AUDIO_VOLUME_MUSIC"), -80);
    EXPECT_EQ(level("AUDIO_VOLUME_MASTER"), -80);
    EXPECT_NEAR(level("AUDIO_VOLUME_UI"), -30, 0.01f);

    info->ToggleMusic(true);
    // Once music is on again, the level is the one that the curve gives for 0.8.
    EXPECT_NEAR(level("AUDIO_VOLUME_MUSIC"), -2.91f, 0.01f);
}

TEST_F(PlayerDataTest, TheInventoryScreenTogglesAndOpensForAPurchase) {
    auto& screen = Make<InventoryManager>();
    screen.ToggleCanvas();
    EXPECT_FALSE(screen.gameObject().activeSelf());
    screen.DisplayCreditPurchaseScreen();
    // The second call shows that this opens the screen and does not toggle it, as ToggleCanvas
    // would.
    screen.DisplayCreditPurchaseScreen();
    EXPECT_TRUE(screen.gameObject().activeSelf());
}

TEST_F(PlayerDataTest, TheInventoryButtonAsksOnlyWhereThereIsAScreenManager) {
    const EventCounter requests(GameEvents::eventShowInventoryCanvas);
    Make<InventoryScreenButton>().OnClick();
    // Without a UIManager the click is dropped and not kept for later: after one exists, the
    // second click makes the count 1, not 2.
    EXPECT_EQ(requests.count, 0);
    Make<UIManager>();
    Make<InventoryScreenButton>().OnClick();
    EXPECT_EQ(requests.count, 1);
}

}  // namespace
}  // namespace reef
