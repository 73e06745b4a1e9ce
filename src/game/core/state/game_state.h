#pragma once

namespace reef {

/// Any state may follow any other. The `GameManager` holds the current one.
enum class GameState { PREGAME, PAUSED, RUNNING, RUNNING_WITH_CURSOR, UIACTIVE, GAMEOVER };

}  // namespace reef
