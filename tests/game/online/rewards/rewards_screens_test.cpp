/*
 * Opens the leaderboard, points and onboarding screens from their templates and checks what their
 * widgets show. The fixture connects and signs in first, then builds a player whose reward
 * listener is present but disabled. The leaderboard tests queue the server's answer through the
 * peer before the board asks for it, then step frames until it has been taken in. The other tests
 * change the player's points or account data directly and let time run.
 */
#include "../client/client_test.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/screens/ui_manager.h"
#include "game/online/accounts/leaderboard/leaderboard_entry.h"
#include "game/online/rewards/reward_system_listener.h"
#include "game/online/rewards/rewards_leaderboard.h"
#include "game/online/rewards/rewards_onboarding.h"

namespace reef {
namespace {

/// The shipped screens, with a scripted account server.
class RewardsScreensTest : public ClientTest {
protected:
    RewardsScreensTest() {
        Connect();
        SignIn();
        Build("- {name: Player, components: {PlayerManager: , PlayerInfo: , RewardSystemListener: {enabled: false}}}");
    }

    // Queues one full page of results. Id and rank are read from the row count before the row is
    // added, so {12345, 400} gives ranks 1 and 2. The user goes in as JSON text, not as a nested
    // object, and the name carries a tag to show whether the board would render it as markup.
    void AnswerScores(const std::vector<int>& values) {
        Json::Array rows;
        for (const int value : values) {
            const Json user = Json::Object{{"Id", rows.size() + 1}, {"Username", "<b>fin"}};
            rows.push_back(Json::Object{
                {"IdLeaderboard", 100}, {"Rank", rows.size() + 1}, {"User", user.Dump()}, {"Score", value}});
        }
        peer.Answer({Json(Json::Object{{"total", rows.size()}, {"pages", 1}, {"results", rows}}).Dump()});
    }

    RewardsLeaderboard& OpenBoard() {
        return *Build("- template: templates/rewards/leaderboard").GetComponent<RewardsLeaderboard>();
    }
};

// Six scores go in and the zero is dropped, which leaves five rows. With four places to highlight,
// rows 0 to 3 carry a marker and row 4 has its marker off. The first row's rank number is
// transparent, while the fourth shows a tinted marker and its number.
TEST_F(RewardsScreensTest, TheBoardMarksItsPlacesAndLeavesOutScoresOfZero) {
    AnswerScores({12345, 400, 300, 200, 100, 0});
    RewardsLeaderboard& board = OpenBoard();
    board.topScoresToHighlight = 4;
    const EventCounter loaded(board.onLeaderboardLoaded);
    board.RefreshLeaderboardData();
    // This has to be checked before the steps: the canvas is hidden only while the answer is
    // awaited.
    EXPECT_FALSE(board.boardCanvas->enabled());
    Step(5);

    EXPECT_EQ(loaded.count, 1);
    EXPECT_TRUE(board.boardCanvas->enabled());
    EXPECT_FALSE(board.emptyCue->activeSelf());
    const auto rows = board.GetComponentsInChildren<LeaderboardEntry>();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->scoreField->text, "12,345");
    EXPECT_FALSE(rows[0]->nameField->richText);
    EXPECT_EQ(rows[0]->rankField->color.a, 0);
    EXPECT_EQ(rows[2]->topMarker->sprite.Get(), board.thirdPlaceIcon.Get());
    EXPECT_EQ(rows[2]->nameField->color, board.thirdPlaceColor);
    EXPECT_EQ(rows[3]->topMarker->color, board.nthPlaceColor);
    EXPECT_EQ(rows[3]->rankField->text, "4");
    EXPECT_FALSE(rows[4]->topMarker->enabled());

    // An empty answer must also remove the five rows of the load before it.
    AnswerScores({});
    board.RefreshLeaderboardData();
    Step(5);
    EXPECT_FALSE(board.loadingCue->activeSelf());
    EXPECT_TRUE(board.emptyCue->activeSelf());
    EXPECT_FALSE(board.GetComponentInChildren<LeaderboardEntry>());
}

TEST_F(RewardsScreensTest, ABoardInASceneWithoutTheRewardsClientSaysSoAndStaysEmpty) {
    AllowErrors("no rewards client");
    Destroy(FindComponent<RewardSystemListener>());
    Step();
    // A score that would make a row, so the board can't pass merely because the answer was empty.
    AnswerScores({400});
    const RewardsLeaderboard& board = OpenBoard();
    Step(5);
    EXPECT_EQ(Logged("The rewards board stays empty: its scene has no rewards client"), 1);
    EXPECT_FALSE(board.GetComponentInChildren<LeaderboardEntry>());
}

TEST_F(RewardsScreensTest, PointsAreShownOnceTheyAreKnown) {
    Build("- template: templates/rewards/points");
    RunFor(1);
    EXPECT_EQ(On<Text>("Points Value").text, "…");
    On<PlayerManager>("Player").currentRewardPoints = 12345;
    RunFor(0.1f);
    EXPECT_EQ(On<Text>("Points Value").text, "12,345");
}

// A stored 0 counts as a choice and only a missing key brings the invitation. The full second of
// the first half is longer than the checker's delay, which the second half places between 0.4 and
// 0.6 seconds.
TEST_F(RewardsScreensTest, OnlyAnAccountWithoutAChoiceIsInvitedUnasked) {
    Make<UIManager>("enabled: false, rewardsOnboardingPrefab: templates/rewards/onboarding");
    me().customData.Set(PlayerInfo::kRewardsOptInKey, 0);
    Make<RewardsFirstChecker>();
    RunFor(1);
    EXPECT_FALSE(FindComponent<RewardsOnboarding>());

    me().customData.Remove(PlayerInfo::kRewardsOptInKey);
    Make<RewardsFirstChecker>();
    RunFor(0.4f);
    EXPECT_FALSE(FindComponent<RewardsOnboarding>());
    RunFor(0.2f);
    EXPECT_TRUE(FindComponent<RewardsOnboarding>());
}

}  // namespace
}  // namespace reef
