#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Holds the chosen difficulty. A newer holder takes over the level of the older one, and destroys it.
class GameDifficulty : public Component {
public:
    enum class DifficultyLevels { EasyPeasy = 1, LemonSqueezy, Normal, Unforgiving, WTF };

    static inline Ref<GameDifficulty> instance;

    DifficultyLevels currentDifficulty = DifficultyLevels::Normal;

    /// The factor on the damage and the strength of opponents; 1 without a holder.
    static float modifiedDifficulty();

    void SetGameDifficulty(DifficultyLevels value) { instance->currentDifficulty = value; }
    void SetGameDifficulty(int value) { SetGameDifficulty(static_cast<DifficultyLevels>(value)); }

    DESCRIBE(GameDifficulty, FIELDS(currentDifficulty), OVERLOAD(SetGameDifficulty, int),
             OVERLOAD(SetGameDifficulty, DifficultyLevels))

private:
    void Created() override;
};

}  // namespace reef
