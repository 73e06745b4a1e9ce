#pragma once

#include <string>

#include "game/online/accounts/feature_panels.h"
#include "game/online/accounts/social_manager_scene.h"

namespace reef {

/// What `UserManager` and `SocialManager` share beyond signing in: the fields of the registration form and of the
/// leaderboard, and the `FeaturePanels`.
class SocialPanels : public SocialManagerScene, public FeaturePanels {
public:
    Ref<GameObject> registerPanel;
    Ref<InputField> registerUsername;
    Ref<InputField> registerPassword;
    Ref<InputField> confirmPassword;
    Ref<InputField> registerEmail;

    /// When empty, that of the settings.
    std::string leaderboardId;
    Ref<Text> textLeaderboardScores;
    Ref<InputField> leaderboardScore;
    Ref<Text> leaderboardError;
    Ref<GameObject> LeaderboardEntryStamp;

    DESCRIBE(SocialPanels, DescribePanels(description),
             FIELDS(registerPanel, registerUsername, registerPassword, confirmPassword, registerEmail, leaderboardId,
                    textLeaderboardScores, leaderboardScore, leaderboardError, LeaderboardEntryStamp))

protected:
    SocialPanels() : FeaturePanels(this) {}

    void Created() override;

    bool IsRegistrationFilledIn() const;
    /// The account that the form describes, still without an id.
    std::shared_ptr<User> UserFromRegistration() const;
};

}  // namespace reef
