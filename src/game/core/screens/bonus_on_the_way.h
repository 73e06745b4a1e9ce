#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace reef {

class GameOverScreen;
class Text;

/// Beside the player's credits on the summary: the bonus that is still to be poured into them, as "+1,234", so that
/// the credits are seen to grow by it. Empty when nothing more is coming.
class BonusOnTheWay : public Component {
public:
    /// The one above it, unless set.
    Ref<GameOverScreen> summary;
    /// Its own, unless set.
    Ref<Text> label;

    /// The credits that the summary will still pay: a pile of 1 or less is never poured.
    static std::int64_t StillToPay(const GameOverScreen& summary);

    DESCRIBE(BonusOnTheWay, FIELDS(summary, label))

private:
    void Created() override;
    void Update() override;
};

}  // namespace reef
