#include "game/online/rating/user_rating_prompter.h"

#include "engine/services/browser.h"
#include "engine/widgets/button.h"
#include "game/core/player_data/player_info.h"
#include "support/player_record.h"
#include "support/world_test.h"

namespace reef {
namespace {

/// It is noon on 7 March 2024.
class RatingTest : public WorldTest {
protected:
    RatingTest() : WorldTest({.startDate = DateTime::Of(2024, 3, 7, 12)}) {}

    UserRatingPrompter& StartPrompter() {
        auto& prompter = Make<UserRatingPrompter>(
            "FeedBackURL: 'https://reef.example/say', "
            "ratingURLGoogle: 'https://reef.example/rate'");
        Step();
        return prompter;
    }

    PlayerInfo& player = AddPlayerRecord();
};

TEST_F(RatingTest, IsDueByRoundsAndByDays) {
    const struct {
        int rounds;
        bool reviewed, optedOut;
        const char* date;
        bool isDue;
    } cases[] = {
        {9, false, false, "", false},          {10, false, false, "", true},
        {11, false, false, "2024-3-7", true},  {10, true, false, "2020-1-1", false},
        {11, false, true, "2024-2-23", false}, {20, false, true, "2024-2-23", true},
        {0, false, true, "2024-2-23", false},  {0, false, true, "2024-2-22", true},
        {3, false, true, "soon", false},
    };
    for (const auto& row : cases) {
        player.currentRound = row.rounds;
        player.hasOptedToReview = row.reviewed;
        player.hasOptedOutOfFeedback = row.optedOut;
        player.dateOfLastFeedBackOption = row.date;
        EXPECT_EQ(StartPrompter().ShouldDisplayRateUsPrompt(), row.isDue) << row.rounds << " " << row.date;
    }

    player.currentRound = 5;
    UserRatingPrompter& prompter = StartPrompter();
    prompter.roundCountTrigger = 0;
    EXPECT_FALSE(prompter.ShouldDisplayRateUsPrompt());
}

TEST_F(RatingTest, OnlyARefusalTwoWeeksAfterTheLastChoiceOptsOut) {
    for (const auto& [date, optsOut] :
         {std::pair{"", false}, {"2024-3-7", false}, {"2024-2-23", false}, {"2024-2-22", true}}) {
        player.dateOfLastFeedBackOption = date;
        StartPrompter().DeclineFeedback();
        EXPECT_EQ(player.hasOptedOutOfFeedback, optsOut) << date;
        EXPECT_EQ(player.dateOfLastFeedBackOption, "2024-3-7");
    }

    player.dateOfLastFeedBackOption = "2024-1-1";
    StartPrompter().DeclineFeedback();
    EXPECT_EQ(player.dateOfLastFeedBackOption, "2024-1-1");
}

TEST_F(RatingTest, EachAnswerOpensItsPage) {
    UserRatingPrompter& prompter = StartPrompter();
    prompter.LeaveFeedBack();
    EXPECT_EQ(Service<Browser>().lastOpened(), "https://reef.example/say");
    EXPECT_EQ(player.dateOfLastFeedBackOption, "2024-3-7");

    prompter.LeaveReview();
    EXPECT_EQ(Service<Browser>().lastOpened(), "https://reef.example/rate");
    EXPECT_TRUE(player.hasOptedToReview);
}

TEST_F(RatingTest, WhatCallsTheShippedPrompterEndsWithItWhenAllScreensAreCleared) {
    player.currentRound = 10;
    GameObject& screen = Build("[{template: templates/rewards/rating_prompt}]");
    RunFor(1.5f);
    EXPECT_TRUE(Object("Rating Invitation").activeSelf());

    // As the screen manager does: the prompter goes, and its object, with the timer, stays for another visit.
    Destroy(FindComponent<UserRatingPrompter>());
    screen.SetActive(false);
    Step();
    screen.SetActive(true);
    RunFor(1.5f);
    for (const Ref<Button> button : screen.GetComponentsInChildren<Button>(Inactive::Include)) button->onClick.Invoke();
    EXPECT_TRUE(screen.activeSelf());
}

}  // namespace
}  // namespace reef
