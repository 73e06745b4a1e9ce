/*
 * Raises analytics events and reads back the file of JSON lines that the listener writes to the
 * data folder. Each test launches a listener on a scratch folder, invokes events of the
 * FirebaseEvents hub or ends the session, and compares what TakeEvents() finds. Since TakeEvents()
 * removes the file, each call sees just what was written after the one before.
 */
#include <fstream>

#include "game/online/analytics/firebase_event_listener.h"
#include "game/online/analytics/firebase_events.h"
#include "support/http_peer.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public WorldTest {
protected:
    // Restarts the world on the same scratch folder, so a second launch within a test counts as a
    // later start of the same installation.
    FirebaseEventListener& Launch(const std::string& fields = {}) {
        Restart({.dataFolder = folder.path()});
        auto& listener = Make<FirebaseEventListener>(fields);
        Step();
        return listener;
    }

    /// The lines of a file as "event parameter value". The file is removed.
    std::vector<std::string> TakeEvents(const std::string& name = "analytics.jsonl") {
        std::vector<std::string> events;
        // A file that does not exist yields no lines, and so an empty list.
        std::ifstream file(folder.path() / name);
        for (std::string line; std::getline(file, line);) {
            const Json json = Json::Parse(line);
            // Dump() keeps the JSON form of the value: a text appears in quotes with its escapes,
            // a number bare.
            events.push_back(json["event"].ToText() + " " + json["parameter"].ToText() + " " + json["value"].Dump());
        }
        std::filesystem::remove(folder.path() / name);
        return events;
    }

    // Runs before the members are destroyed, so the world lets go of the scratch folder while it
    // still exists.
    void TearDown() override { Restart(); }

    ScratchFolder folder;
};

TEST_F(AnalyticsTest, RecordsTheFirstStartOnceAndEveryStartAndExit) {
    frameTime = 0.25f;
    Launch();
    // Launch() has already run one frame, so the session lasts 502 * 0.25 = 125.5 seconds.
    Step(501);
    world().AnnounceQuit();
    EXPECT_THAT(TakeEvents(), ElementsAre("app_first_start app_first_start 1", "app_start app_start 1",
                                          "app_exit app_exit 1", "session_time session_time 125.5"));
    Launch();
    // The log was removed above, so the absence of app_first_start shows that the first start is
    // remembered outside it.
    EXPECT_THAT(TakeEvents(), ElementsAre("app_start app_start 1"));
}

TEST_F(AnalyticsTest, EachEventOfTheHubHasItsNames) {
    Launch();
    TakeEvents();
    FirebaseEvents::accountRegister.Invoke(42);
    // The number is not passed on: a login is recorded with the value 1, a registration with the
    // number itself.
    FirebaseEvents::accountLogin.Invoke(42);
    FirebaseEvents::guestLogin.Invoke();
    FirebaseEvents::modeSelection.Invoke(3);
    FirebaseEvents::purchaseCurrency.Invoke("pearls");
    // The line break must be escaped in the file, or one event would take up two lines and neither
    // could be parsed.
    FirebaseEvents::purchaseCurrencyItem.Invoke("two\nlines");
    FirebaseEvents::rewardedAdStarted.Invoke(2);
    FirebaseEvents::rewardedAdViewed.Invoke(4);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("account register_new_user 42", "account login_user 1", "account login_guest 1",
                    "game_mode_selection game_mode_selection 3", R"(purchase_currency purchase_currency "pearls")",
                    R"(purchase_item purchase_item "two\nlines")", "game_rewardedad_started game_rewardedad_started 2",
                    "game_rewardedad_view game_rewardedad_viewed 4"));
}

TEST_F(AnalyticsTest, EventsWaitForAFetchedConfigurationAndTheFileStaysWithinItsBound) {
    HttpPeer peer;
    // The path in the configuration is cut down to its file name, so the log stays inside the data
    // folder.
    peer.Answer({R"({"file": "../small.jsonl", "maxBytes": 1000})"});
    auto& listener = Launch("configurationFolder: '" + peer.url() + "assets'");
    ASSERT_TRUE(RunUntil([&] { return listener.firebaseInitialized; }));
    EXPECT_EQ(peer.last().target, "/assets/analytics.json");
    // The two start events were raised before the configuration came, and must have been kept for
    // it.
    EXPECT_EQ(TakeEvents("small.jsonl").size(), 2u);

    for (int mode = 0; mode < 200; ++mode) FirebaseEvents::modeSelection.Invoke(mode);
    EXPECT_LE(std::filesystem::file_size(folder.path() / "small.jsonl"), 1000u);
    EXPECT_LE(std::filesystem::file_size(folder.path() / "small.jsonl.1"), 1000u);
    // The full file is moved aside to small.jsonl.1, so the newest event is the last line of the
    // current one.
    EXPECT_EQ(TakeEvents("small.jsonl").back(), "game_mode_selection game_mode_selection 199");
}

TEST_F(AnalyticsTest, WithoutAConfigurationNothingIsRecorded) {
    AllowErrors("cannot be read");
    EXPECT_FALSE(Launch("configurationFolder: nowhere").firebaseInitialized);
    EXPECT_EQ(Logged("cannot be read"), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre());
}

}  // namespace
}  // namespace reef
