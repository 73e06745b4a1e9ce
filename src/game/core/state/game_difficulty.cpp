/*
 * Keeps one difficulty holder at a time, reached through a static reference, and turns its level
 * into a factor.
 */
#include "game/core/state/game_difficulty.h"

namespace reef {

REGISTER(GameDifficulty)

float GameDifficulty::modifiedDifficulty() {
    switch (instance ? instance->currentDifficulty : DifficultyLevels::Normal) {
        case DifficultyLevels::EasyPeasy: return 0.25f;
        case DifficultyLevels::LemonSqueezy: return 0.5f;
        case DifficultyLevels::Unforgiving: return 2;
        case DifficultyLevels::WTF: return 4;
        default: return 1;
    }
}

void GameDifficulty::Created() {
    if (instance) {
        // The level is read before the older holder goes. If that one was at `Unforgiving`, this
        // one drops its own setting and the factor stays 2.
        currentDifficulty = instance->currentDifficulty;
        Destroy(instance->gameObject());
    }
    instance = this;
}

}  // namespace reef
