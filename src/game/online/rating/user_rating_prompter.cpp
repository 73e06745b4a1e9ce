/*
 * Copies the player's earlier answers from the account at the start, works out from rounds played
 * and days passed whether a prompt is due, and writes new answers back through the player info.
 * The prompt tests use the copies held here, except for the current round, which is read afresh
 * each time.
 */
#include "game/online/rating/user_rating_prompter.h"

#include "engine/services/browser.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(UserRatingPrompter)

void UserRatingPrompter::Created() {
    ratingURL = ratingURLGoogle;
    playerManager = FindComponent<PlayerManager>();
}

void UserRatingPrompter::Started() {
    // In a scene that is launched by itself, the screen manager makes one only now.
    if (!playerManager) playerManager = FindComponent<PlayerManager>();
    if (!playerManager) return;

    const PlayerInfo& player = *playerManager->playerInfo;
    hasOptedToReview = player.hasOptedToReview;
    hasOptedOutOfFeedback = player.hasOptedOutOfFeedback;
    dateOfLastFeedBackOption = player.dateOfLastFeedBackOption;
}

// The -1 for an unreadable date is below any threshold of 0 or more, so a player without a date
// has not passed it.
int UserRatingPrompter::daysSinceLastFeedBackOption() const {
    const std::optional<DateTime> date = DateTime::Parse(dateOfLastFeedBackOption);
    return date ? static_cast<int>(Clock::now().DaysSince(*date)) : -1;
}

// With a trigger of 10, a player who has not opted out of feedback is asked from round 10 on, and
// one who has at rounds 10, 20 and 30, or at any round once the threshold of days has passed.
bool UserRatingPrompter::ShouldDisplayRateUsPrompt() const {
    if (hasOptedToReview || !playerManager) return false;
    const int rounds = playerManager->playerInfo->currentRound;
    if (!hasOptedOutOfFeedback && rounds >= roundCountTrigger) return true;
    if (isThresholdPassed()) return true;
    // Round 0 would pass the remainder test, and a trigger of 0 would divide by zero.
    return rounds >= 1 && roundCountTrigger != 0 && rounds % roundCountTrigger == 0;
}

void UserRatingPrompter::CheckForRateUsPrompt() {
    if (ShouldDisplayRateUsPrompt()) PromptUser();
}

void UserRatingPrompter::LeaveReview() {
    PlayerInfo& player = *playerManager->playerInfo;
    // Both copies are set, so the prompt stops at once and not just after the next start.
    player.hasOptedToReview = hasOptedToReview = true;
    player.UpdatePlayerRatingSettings();
    Service<Browser>().Open(ratingURL);
}

void UserRatingPrompter::LeaveFeedBack() {
    PlayerInfo& player = *playerManager->playerInfo;
    player.dateOfLastFeedBackOption = dateOfLastFeedBackOption = ConstructDateString(Clock::now());
    player.UpdatePlayerRatingSettings();
    Service<Browser>().Open(FeedBackURL);
}

void UserRatingPrompter::DeclineFeedback() {
    if (hasOptedOutOfFeedback) return;
    PlayerInfo& player = *playerManager->playerInfo;
    // The days are counted from the date held here, not from the one stored below. A first
    // refusal, with no earlier date, therefore stores a date without opting out.
    if (isThresholdPassed()) player.hasOptedOutOfFeedback = true;
    player.dateOfLastFeedBackOption = ConstructDateString(Clock::now());
    player.UpdatePlayerRatingSettings();
}

}  // namespace reef
