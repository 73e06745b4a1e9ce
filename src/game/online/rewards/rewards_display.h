#pragma once

#include "engine/scene/component.h"

namespace reef {

class PlayerManager;
class Text;

/// Shows the player's reward points.
class RewardsDisplay : public Component {
public:
    static inline Event<int> updateRewardScore;

    Ref<Text> scoreValue;
    /// Shows a number that counts up, to try the layout with.
    bool testScoreEvent = false;

    /// A negative value stands for points that are not known yet, and changes nothing.
    void UpdateRewardScore(int value);
    void OnButtonClick();

    DESCRIBE(RewardsDisplay, FIELDS(scoreValue, testScoreEvent), OPERATIONS(UpdateRewardScore, OnButtonClick))

private:
    void Created() override { updateRewardScore.AddListener(this, &RewardsDisplay::UpdateRewardScore); }
    void Enabled() override;
    void PhysicsStep() override { ShowPoints(); }
    void Disabled() override { refreshing.Stop(); }

    void ShowPoints();
    Routine FollowPoints();
    Routine CountForTest();

    Ref<PlayerManager> playerManager;
    Task refreshing;
};

}  // namespace reef
