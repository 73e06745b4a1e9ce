#pragma once

#include <vector>

#include "game/online/accounts/social_panels.h"

namespace reef {

class Score;

/// The plainer forerunner of `UserManager`, which goes with the `PersistantValues` on its object.
class SocialManager : public SocialPanels {
public:
    Ref<Text> registerError;
    /// Each row has the labels "Rank", "User" and "score" as its children.
    Ref<GameObject> LeaderboardEntryContainer;

    /// Signs the new account in at once.
    void UserRegister();
    void LoadLeaderboardsScores();
    /// Posts the account's balance as its score.
    void LeaderboardsPost();

    DESCRIBE(SocialManager, FIELDS(registerError, LeaderboardEntryContainer),
             OPERATIONS(UserRegister, LoadLeaderboardsScores, LeaderboardsPost))

private:
    void ShowScores(const std::vector<Score>& scores);
};

}  // namespace reef
