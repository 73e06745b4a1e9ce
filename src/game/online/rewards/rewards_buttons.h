#pragma once

#include "engine/scene/component.h"

namespace reef {

class Button;

// Each asks the scene's screen manager, if it has one.
void OpenRewardsLeaderboard();
void OpenRewardsOnboarding();

/// Has a button open the programme's leaderboard.
class RewardsButton : public Component {
public:
    Ref<Button> button;

    DESCRIBE(RewardsButton, FIELDS(button))

private:
    void Created() override;
};

/// Has a button open the invitation to the programme.
class RewardsOnboardingButton : public Component {
public:
    Ref<Button> button;

    DESCRIBE(RewardsOnboardingButton, FIELDS(button))

private:
    void Created() override;
};

}  // namespace reef
