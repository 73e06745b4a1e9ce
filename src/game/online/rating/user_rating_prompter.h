#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class PlayerManager;

/// Decides when to ask the player for a rating or for feedback, and keeps the answer with the account.
class UserRatingPrompter : public Component {
public:
    std::string FeedBackURL;
    std::string ratingURLGoogle;
    std::string ratingURLApple;
    Ref<GameObject> rateUsStartPanel;
    /// Reached by the panels' own buttons.
    Ref<GameObject> askForRatingPanel;
    Ref<GameObject> askForFeedbackPanel;
    /// In spins of the machine.
    int roundCountTrigger = 10;
    int feedbackThresholdDays = 14;

    // The player's answers as they stood when this started. A refusal does not change them.
    bool hasOptedToReview = false;
    bool hasOptedOutOfFeedback = false;
    std::string dateOfLastFeedBackOption;
    std::string ratingURL;
    Ref<PlayerManager> playerManager;

    /// Whole days; -1 without a date that can be read.
    int daysSinceLastFeedBackOption() const;
    bool ShouldDisplayRateUsPrompt() const;
    /// "2024-3-7".
    static std::string ConstructDateString(DateTime date) { return date.ToString("yyyy-M-d"); }

    void CheckForRateUsPrompt();
    void PromptUser() { rateUsStartPanel->SetActive(true); }
    void LeaveReview();
    void LeaveFeedBack();
    void DeclineFeedback();

    DESCRIBE(UserRatingPrompter,
             FIELDS(FeedBackURL, ratingURLGoogle, ratingURLApple, rateUsStartPanel, askForRatingPanel,
                    askForFeedbackPanel, roundCountTrigger, feedbackThresholdDays),
             AT_LEAST(roundCountTrigger, 0), AT_LEAST(feedbackThresholdDays, 0),
             STATE(hasOptedToReview, hasOptedOutOfFeedback, dateOfLastFeedBackOption, ratingURL),
             PROPERTIES(daysSinceLastFeedBackOption),
             OPERATIONS(CheckForRateUsPrompt, PromptUser, LeaveReview, LeaveFeedBack, DeclineFeedback))

private:
    void Created() override;
    void Started() override;

    bool isThresholdPassed() const { return daysSinceLastFeedBackOption() >= feedbackThresholdDays; }
};

}  // namespace reef
