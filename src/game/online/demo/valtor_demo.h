#pragma once

#include <vector>

#include "game/online/accounts/feature_panels.h"
#include "game/online/demo/valtor_demo_scene.h"

namespace reef {

class Score;

/// One panel for each feature of the account server: registration, the leaderboard, and the `FeaturePanels`.
class ValtorDemo : public ValtorDemoScene, public FeaturePanels {
public:
    Ref<InputField> registerUsername;
    Ref<InputField> registerPassword;
    Ref<Text> registerError;

    /// When empty, that of the settings.
    std::string leaderboardId;
    Ref<Text> textLeaderboardScores;
    Ref<InputField> leaderboardScore;
    Ref<Text> leaderboardError;

    ValtorDemo() : FeaturePanels(this) {}

    /// Creates the account without signing in.
    void UserRegister();
    void LeaderboardsScores();
    void LeaderboardsPost();

    DESCRIBE(ValtorDemo, DescribePanels(description),
             FIELDS(registerUsername, registerPassword, registerError, leaderboardId, textLeaderboardScores,
                    leaderboardScore, leaderboardError),
             OPERATIONS(UserRegister, LeaderboardsScores, LeaderboardsPost))

private:
    void Created() override;

    void OnRegistered(bool success, const std::string& error);
    void OnScorePosted(bool success);
    void ShowScores(const std::vector<Score>& scores);
};

}  // namespace reef
