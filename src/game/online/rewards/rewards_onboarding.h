#pragma once

#include "engine/scene/component.h"

namespace reef {

/// The invitation to the rewards programme. The programme's client hears the answer, and saves it.
class RewardsOnboarding : public Component {
public:
    static inline Event<> PlayerOptIn;
    static inline Event<> PlayerOptOut;

    void ShowOnboarding();
    void OptIn() { PlayerOptIn.Invoke(); }
    void OptOut() { PlayerOptOut.Invoke(); }

    DESCRIBE(RewardsOnboarding, OPERATIONS(ShowOnboarding, OptIn, OptOut))
};

/// Opens the invitation for a player whose account holds nothing about the programme.
class RewardsFirstChecker : public Component {
public:
    float displayDelay = 0.5f;

    void ShowOnboarding();

    DESCRIBE(RewardsFirstChecker, FIELDS(displayDelay), AT_LEAST(displayDelay, 0), OPERATIONS(ShowOnboarding))

private:
    void Started() override;
};

}  // namespace reef
