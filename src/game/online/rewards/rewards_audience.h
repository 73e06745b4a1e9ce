#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class PlayerManager;

/// Keeps each of its objects active for just the players whom it is meant for. An object may be in several lists.
/// While the remote configuration hides the programme, none is shown.
class RewardsAudience : public Component {
public:
    std::vector<Ref<GameObject>> forMembers;
    /// Players with an account, who could join.
    std::vector<Ref<GameObject>> forInvited;
    /// They share one account, to which no choice can be saved.
    std::vector<Ref<GameObject>> forGuests;

    DESCRIBE(RewardsAudience, FIELDS(forMembers, forInvited, forGuests))

private:
    void Enabled() override { Update(); }
    void Update() override;

    /// Null for nobody.
    const std::vector<Ref<GameObject>>* audience();

    Ref<PlayerManager> playerManager;
};

}  // namespace reef
